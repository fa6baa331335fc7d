/*
 * Checks that module timing files are read exactly, that damaged ones are refused with a message
 * locating the fault, and that optional entries may be left out. The tests build an engine over an
 * assets folder and then ask `ModuleLevels::Of` for a module by name alone, so the engine has to
 * exist before that call. The first test reads the real assets; the others write their own
 * `modules` folder into a temporary directory. Levels are asked for from 1, while the arrays and
 * the paths in error messages count from 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/time/Engine.h"
#include "game/modules/ModuleLevels.h"
#include "tests/TempDir.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// A module's five levels as written: the first countdown, the period and the repeat delays.
struct Level {
    // Both are in seconds; at the tests' 0.02 s frame, an `initial` of 0.1 runs out after 5
    // frames.
    float initial, period;
    // Delays count from the volley's first shot, not from one another: hxp5's 0.16, 0.33 and 0.48
    // fall 8, 17 and 24 frames after it. Empty means the volley isn't repeated.
    std::vector<float> repeats;
};
struct Module {
    const char* name;
    std::vector<Level> levels;
};

// Each weapon module's file holds its timings exactly: the same single-precision values.
TEST(ModuleData, EachWeaponModulesFileHoldsItsLevelsTimings) {
    // Rows run from level 1 to level 5, and a value can't be inferred from its neighbours:
    // ymlzp5Control's period rises from 1.0 to 1.3 at the last level, and sszf5Control's last
    // level starts at 0.5 and drops its repeats.
    const std::vector<Module> table{
        {"blsd5Control",
         {{0.1f, 1.2f, {0.12f, 0.23f}},
          {0.1f, 1.0f, {0.1f, 0.2f}},
          {0.1f, 0.8f, {0.1f, 0.2f}},
          {0.1f, 0.7f, {0.1f, 0.2f}},
          {0.1f, 0.65f, {0.15f, 0.3f, 0.45f}}}},
        {"cjzyControl", {{0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.3f, {}}}},
        {"hqss5Control", {{0.1f, 2.2f, {}}, {0.1f, 1.8f, {}}, {0.1f, 1.5f, {}}, {0.1f, 1.2f, {}}, {0.1f, 0.6f, {}}}},
        {"hxp5Control",
         {{0.1f, 1.8f, {}},
          {0.1f, 1.8f, {0.2f}},
          {0.1f, 1.6f, {0.2f, 0.4f}},
          {0.1f, 1.4f, {0.2f, 0.4f}},
          {0.1f, 1.33f, {0.16f, 0.33f, 0.48f}}}},
        {"jzrm5Control", {{0.1f, 3, {}}, {0.1f, 2.5f, {}}, {0.1f, 2, {}}, {0.1f, 1.5f, {}}, {0.1f, 0.5f, {}}}},
        {"ksgrb5Control", {{0.1f, 2.0f, {}}, {0.1f, 1.8f, {}}, {0.1f, 1.7f, {}}, {0.1f, 1.6f, {}}, {0.1f, 1.1f, {}}}},
        {"ppd5Control",
         {{0.1f, 0.15f, {}}, {0.1f, 0.14f, {}}, {0.1f, 0.13f, {}}, {0.1f, 0.12f, {}}, {0.1f, 0.06f, {}}}},
        {"qwzx5Control",
         {{0.1f, 0.8f, {0.08f, 0.16f}},
          {0.1f, 0.7f, {0.07f, 0.14f}},
          {0.1f, 0.6f, {0.06f, 0.12f}},
          {0.1f, 0.5f, {0.05f, 0.10f}},
          {0.1f, 0.4f, {0.02f, 0.04f, 0.06f, 0.08f}}}},
        {"sdmy5Control",
         {{0.1f, 1.8f, {}}, {0.1f, 1.6f, {}}, {0.1f, 1.5f, {}}, {0.1f, 1.4f, {}}, {0.1f, 0.7f, {0.3f}}}},
        {"sljx5Control", {{0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.6f, {}}, {0.1f, 0.32f, {}}}},
        {"sszf5Control",
         {{0.1f, 0.8f, {0.08f, 0.16f}},
          {0.1f, 0.7f, {0.08f, 0.16f}},
          {0.1f, 0.6f, {0.08f, 0.16f}},
          {0.1f, 0.5f, {0.08f, 0.16f}},
          {0.5f, 0.4f, {}}}},
        {"xhdd5Control", {{0.1f, 2.4f, {}}, {0.1f, 2.0f, {}}, {0.1f, 1.8f, {}}, {0.1f, 1.6f, {}}, {0.1f, 0.8f, {}}}},
        {"xxmc5Control", {{0.1f, 1.5f, {}}, {0.1f, 1.3f, {}}, {0.1f, 0.8f, {}}, {0.1f, 0.8f, {}}, {0.1f, 0.25f, {}}}},
        {"yg5Control", {{0.8f, 2.8f, {}}, {0.6f, 2.6f, {}}, {0.6f, 2.4f, {}}, {0.4f, 2.0f, {}}, {0.4f, 1.45f, {}}}},
        {"ymlzp5Control", {{0.8f, 1.5f, {}}, {0.6f, 1.4f, {}}, {0.6f, 1.2f, {}}, {0.4f, 1.0f, {}}, {0.4f, 1.3f, {}}}},
        {"zyzh5Control", {{0.1f, 2.5f, {}}, {0.1f, 2.2f, {}}, {0.1f, 1.8f, {}}, {0.1f, 1.6f, {}}, {0.1f, 0.2f, {}}}},
    };
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    for (const Module& m : table) {
        const ModuleLevels& read = ModuleLevels::Of(m.name);
        // Fatal on a mismatch, because the loop below indexes five levels.
        ASSERT_EQ(read.levels.size(), m.levels.size()) << m.name;
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(std::string(m.name) + " level " + std::to_string(level));
            const Level& want = m.levels[std::size_t(level - 1)];
            // Exact equality rather than a tolerance, so a value in the file that rounds to a
            // neighbouring float fails.
            EXPECT_EQ(read.at(level).initial, want.initial);
            EXPECT_EQ(read.at(level).period, want.period);
            EXPECT_EQ(read.at(level).repeats, want.repeats);
        }
    }
}

// A module file with a bad value names the file and the path; so does a missing one.
TEST(ModuleData, ABadModuleFileNamesItsPath) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // Each case makes one edit to the real file. The period 0.5 belongs to level 4, so its error
    // path says `/levels/3`.
    const Case cases[] = {
        {R"("period": 0.8)", R"("period": 0)", "qwzx5Control.json: /levels/0/period"},
        {R"("initial": 0.1, "period": 0.7)", R"("initial": -1, "period": 0.7)", "qwzx5Control.json: /levels/1/initial"},
        {R"([0.06, 0.12])", R"([0.06, -0.12])", "qwzx5Control.json: /levels/2/repeats/1"},
        {R"("period": 0.5,)", R"("period": 0.5, "count": 2,)", "qwzx5Control.json: /levels/3/count"},
        {R"(,
    {"initial": 0.1, "period": 0.4, "repeats": [0.02, 0.04, 0.06, 0.08]})",
         "", "qwzx5Control.json: /levels: "},
        {R"("levels")", R"("level")", "qwzx5Control.json: /levels: missing"},
    };
    const fs::path real = fs::path(LANEWING_ASSETS_DIR) / "modules" / "qwzx5Control.json";
    std::ifstream in(real);
    // Copies every character, whitespace included, since one search text spans a line break. The
    // extra parentheses keep this from being parsed as a function declaration.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Declared before the engine, so the engine is destroyed first and the folder outlives it.
        tests::TempDir root{"modulefile"};
        fs::create_directories(root / "modules");
        std::string text = whole;
        const auto at = text.find(c.from);
        // Stops the test if the real file is missing or its spacing or numbers no longer match a
        // search text; otherwise the edit would have no position to work at.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string_view(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the module is read.
        std::ofstream(root / "modules/qwzx5Control.json") << text;
        engine::Engine e{{.assets = root.path(), .seed = 1, .echoLog = false}};
        // Caught by hand because the message has to be inspected, not just the exception's type.
        try {
            ModuleLevels::Of("qwzx5Control");
            ADD_FAILURE() << "read";
        } catch (const engine::DataError& err) {
            EXPECT_NE(std::string(err.what()).find(c.error), std::string::npos) << err.what();
        }
    }
    tests::TempDir empty{"modulefile"};
    engine::Engine e{{.assets = empty.path(), .seed = 1, .echoLog = false}};
    EXPECT_THROW(ModuleLevels::Of("qwzx5Control"), engine::DataError);
}

// A level may name the pool key its volley takes; one that names none has no key.
TEST(ModuleData, ALevelMayNameItsPoolKey) {
    tests::TempDir root{"modulefile"};
    fs::create_directories(root / "modules");
    // `initial` is left out of every level here, so the last check sees its default of 0.1.
    std::ofstream(root / "modules/keyed.json") << R"({"levels": [
        {"period": 1, "key": "shotA"}, {"period": 1, "key": "shotB"}, {"period": 1}, {"period": 1}, {"period": 1}]})";
    engine::Engine e{{.assets = root.path(), .seed = 1, .echoLog = false}};
    const ModuleLevels& read = ModuleLevels::Of("keyed");
    EXPECT_EQ(read.at(1).key, "shotA");
    EXPECT_EQ(read.at(2).key, "shotB");
    EXPECT_EQ(read.at(3).key, "");
    EXPECT_EQ(read.at(3).initial, 0.1f);
}

}  // namespace
