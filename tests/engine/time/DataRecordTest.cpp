/*
 * Tests records read from JSON asset files: a record is parsed once during an engine's life, then
 * served from memory, and a bad one raises an error that names the file and the trouble. The
 * fixture writes the asset file and builds engines over the same temporary directory. DataRecord
 * takes no engine argument, so an engine must exist before it is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/time/DataRecord.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

using namespace engine;

namespace {

struct Speeds {
    float speed = 0;
    std::vector<int> volleys;
    static void Reflect(Reflection<Speeds>& r) { r.field("speed", &Speeds::speed).field("volleys", &Speeds::volleys); }
    // Covers a rule the field types cannot express: an empty list parses well but is refused.
    void Check(LoadContext& ctx) const {
        if (volleys.empty()) ctx.Fail("needs a volley");
    }
};

struct DataRecords : ::testing::Test {
    tests::TempDir assets{"data-records"};
    void Write(const std::string& text) {
        std::filesystem::create_directories(assets / "bosses");
        // The temporary stream is closed at the end of the statement, so the text is on file
        // before any read.
        std::ofstream(assets / "bosses" / "boss.json") << text;
    }
    std::unique_ptr<Engine> Make() {
        return std::make_unique<Engine>(EngineOptions{.assets = assets.path(), .seed = 1, .echoLog = false});
    }
};

TEST_F(DataRecords, AreReadOncePerEngine) {
    Write(R"({"attacks": {"speed": 2.5, "volleys": [3]}})");
    auto first = Make();
    const Speeds& read = DataRecord<Speeds>("bosses/boss.json", "attacks");
    EXPECT_FLOAT_EQ(read.speed, 2.5f);
    Write(R"({"attacks": {"speed": 4, "volleys": [3]}})");
    // Comparing addresses shows that the same object is returned, although the file has changed by
    // now.
    EXPECT_EQ(&DataRecord<Speeds>("bosses/boss.json", "attacks"), &read);
    EXPECT_FLOAT_EQ(DataRecord<Speeds>("bosses/boss.json", "attacks").speed, 2.5f);

    // The old engine goes before the new one is made. The reference "read" belongs to its lifetime
    // and is not used after this.
    first.reset();
    auto second = Make();
    EXPECT_FLOAT_EQ(DataRecord<Speeds>("bosses/boss.json", "attacks").speed, 4.0f);
}

TEST_F(DataRecords, ABadRecordNamesTheFileAndThePath) {
    struct Case {
        const char* text;
        const char* says;
    };
    // In order: the record is missing, its own check fails, a field has the wrong type, and a
    // field is unknown.
    const std::vector<Case> cases{
        {R"({"other": {}})", "attacks"},
        {R"({"attacks": {"speed": 1, "volleys": []}})", "needs a volley"},
        {R"({"attacks": {"speed": "fast", "volleys": [1]}})", "speed"},
        {R"({"attacks": {"speed": 1, "volleys": [1], "spin": 3}})", "spin"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        // A new engine for each case, so that the file just written is really read.
        auto e = Make();
        try {
            DataRecord<Speeds>("bosses/boss.json", "attacks");
            ADD_FAILURE() << c.text;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("boss.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

}  // namespace
