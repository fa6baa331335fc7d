#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "game/bosses/BossTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "tests/TempDir.h"
#include "tests/game/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// The game's assets with copies of the data folders, in which a test breaks one file.
struct BossFiles : ::testing::Test {
    tests::TempDir root{"bossfiles"};
    BossFiles() {
        const fs::path real = LANEWING_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(real)) {
            const fs::path name = entry.path().filename();
            if (name == "bosses" || name == "enemies" || name == "animators")
                fs::copy(entry.path(), root / name.string());
            else fs::create_symlink(entry.path(), root.path() / name);
        }
    }
    // Replaces `from` by `to` in the copy of `file` for the rest of the test.
    void Edit(const std::string& file, std::string_view from, std::string_view to) {
        std::ifstream in(root / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(root / file) << text;
    }
    static nlohmann::json Read(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, true, true);
    }
    // The error of loading the stage scene, empty when it loads.
    std::string LoadStage() {
        struct Run : GameTest {
            explicit Run(const fs::path& assets) : GameTest("bossfiles", assets) {
                game::RegisterEnemyTypes(e().registry());
                game::RegisterBossTypes(e().registry());
            }
            void TestBody() override {}
        } run(root.path());
        try {
            run.e().LoadSceneNow("stagetest");
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return {};
    }
};

// The JSON pointers of every list in a document.
void Lists(const nlohmann::json& j, const std::string& at, std::vector<std::string>& out) {
    if (j.is_array() && at.find("/attacks") == 0) out.push_back(at);
    if (j.is_object())
        for (const auto& [k, v] : j.items()) Lists(v, at + "/" + k, out);
}

// Each list a boss reads is checked when the battle loads: a file without it fails the load,
// naming the file, not the boss's arrival minutes into the battle.
TEST_F(BossFiles, AFileWithoutOneOfItsListsFailsTheStageScenesLoad) {
    ASSERT_EQ(LoadStage(), "");
    for (const auto& entry : fs::directory_iterator(fs::path(LANEWING_ASSETS_DIR) / "bosses")) {
        const nlohmann::json whole = Read(entry.path());
        std::vector<std::string> lists;
        Lists(whole, "", lists);
        for (const std::string& list : lists) {
            const std::string file = entry.path().filename().string();
            SCOPED_TRACE(file + list);
            nlohmann::json broken = whole;
            const nlohmann::json::json_pointer at(list);
            broken[at.parent_pointer()].erase(at.back());
            std::ofstream(root / "bosses" / file) << broken.dump();
            const std::string error = LoadStage();
            EXPECT_NE(error.find(file), std::string::npos) << error;
            std::ofstream(root / "bosses" / file) << whole.dump();
        }
    }
}

// The data read by what the battle makes later, a boss's animator or the enemies' tiers, is
// read when the scene loads too.
TEST_F(BossFiles, ABrokenAnimatorOrTiersFileFailsTheStageScenesLoad) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"animators/boss_fuying.json", "\"states\"", "\"stats\""},
        {"enemies/tiers.json", "\"tier\": 7", "\"tier\": 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(root / c.file);
        const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Edit(c.file, c.from, c.to);
        const std::string error = LoadStage();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        std::ofstream(root / c.file) << whole;
    }
    EXPECT_EQ(LoadStage(), "");
}

// The stage rows are read when the scene loads; a bad row names its file and path.
TEST_F(BossFiles, ABadStageRowFailsTheStageScenesLoadWithItsPath) {
    struct Case {
        const char* from;
        const char* to;
        const char* path;
    };
    const Case cases[] = {
        {R"("stage": 2, "threshold": 16)", R"("stage": 3, "threshold": 16)", "/stages/1/stage"},
        {R"("threshold": 18)", R"("threshold": -1)", "/stages/2/threshold"},
        {R"("create": "createBoss2")", R"("create": "createBoss1")", "/stages/1/create"},
        {R"("create": "createBoss3")", R"("create": "createBoss5")", "/stages/2/create"},
        {R"("boss": "huimie")", R"("boss": "nosuchboss")", "/stages/1/boss"},
        {R"("name": "BossStage4")", R"("name": "BossStage1")", "/stages/3/name"},
        {R"("warning": "WARNING  FINAL BOSS")", R"("warning": "")", "/stages/4/warning"},
        {R"("threshold": 16, "warning")", R"("threshold": "16", "warning")", "/stages/0/threshold"},
        {R"("stage": 5, )", R"("stage": 5, "boshu": 1, )", "/stages/4/boshu"},
        {R"(,
    {"stage": 5, "threshold": 26, "warning": "WARNING  FINAL BOSS", "create": "createBoss999", "boss": "ahlwControl", "name": "BossAhlw"})",
         "", "/stages"},
    };
    const std::string file = "enemies/stages.json";
    std::ifstream in(root / file);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Edit(file, c.from, c.to);
        const std::string error = LoadStage();
        EXPECT_NE(error.find(file + ": " + c.path), std::string::npos) << error;
        std::ofstream(root / file) << whole;
    }
    EXPECT_EQ(LoadStage(), "");
}

}  // namespace
