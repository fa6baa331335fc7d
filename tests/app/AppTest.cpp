/*
 * Starts the game as a child process with RunGame and judges it from outside: by its exit code,
 * the frames and JSON report it writes, what it prints, and its log. The App fixture gives each of
 * those tests its own temporary folder and points the game's data folder into it through the
 * environment, so no run sees another test's log. The AppOptions tests start no process: they call
 * app::ParseOptions directly and look at the options or the error text it gives back.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "engine/settings/SettingKeys.h"
#include "engine/settings/Settings.h"
#include "game/backend/Texts.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

using apptest::RunGame;

// The order of the members matters: env is built from dir, so dir has to be declared first.
struct App : ::testing::Test {
    tests::TempDir dir{"app"};
    // The log file goes to the run's own data folder.
    std::vector<std::string> env{"LANEWING_DATA_DIR=" + (dir / "data").string()};
};

// A file that cannot be opened reads as an empty string, so callers that need content check for it
// themselves.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(App, HeadlessCaptureOfTheDemoWritesFramesThatShowIt) {
    fs::path frames = dir / "frames", report = dir / "report.json";
    // At 60 frames a second, 2 seconds are 120 frames; one in every 30 is kept, which gives 30,
    // 60, 90 and 120. A failed run stops the test here, before the missing files are read.
    ASSERT_EQ(RunGame({"--headless", "--scene", "demo", "--capture", frames.string(), "--every", "30", "--seconds", "2",
                       "--report", report.string()},
                      env),
              0);
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(frames)) names.push_back(f.path().filename().string());
    // A directory is listed in no particular order. The numbers are padded with zeros, so sorting
    // by name is sorting by frame.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_000030.png", "frame_000060.png", "frame_000090.png",
                                               "frame_000120.png"}));
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["frames"], 120);
    EXPECT_EQ(r["scene"], "demo");
    // The player's ship at (0, -3): blue, bluer than the night behind it.
    std::uint32_t ship = rendertest::PngPixel(frames / "frame_000120.png", 260, 760);
    EXPECT_GT(rendertest::Blue(ship), 150);
    EXPECT_LT(rendertest::Red(ship), 100);
}

TEST_F(App, BadFlagsAMissingSceneAndAnUnusableFolderExitWithTwo) {
    fs::path file = dir / "file";
    // The temporary stream closes at the end of this statement, so the file is there before the
    // game starts. A plain file stands where the last run below wants a folder.
    std::ofstream(file) << "x";
    EXPECT_EQ(RunGame({"--bogus"}, env), 2);
    EXPECT_EQ(RunGame({"--headless", "--every", "0"}, env), 2);
    EXPECT_EQ(RunGame({"--headless", "--window"}, env), 2);
    // NaN compares false with everything, so a plain check for "zero or less" would let it
    // through.
    EXPECT_EQ(RunGame({"--headless", "--seconds", "nan"}, env), 2);
    EXPECT_EQ(RunGame({"--headless", "--scene", "no-such-scene"}, env), 2);
    // The flags are all valid here; only the capture path makes the run fail.
    EXPECT_EQ(RunGame({"--headless", "--seconds", "0.1", "--capture", file.string()}, env), 2);
}

TEST_F(App, HelpPrintsTheUsageAndExitsWithZero) {
    for (const char* flag : {"--help", "-h"}) {
        const fs::path out = dir / "out.txt";
        EXPECT_EQ(RunGame({flag}, env, {.out = out.string()}), 0) << flag;
        const auto text = ReadText(out);
        EXPECT_TRUE(text.starts_with("usage: lanewing")) << text;
        EXPECT_NE(text.find("--verbose"), std::string::npos);
        // Where the data folder is by default, and the variables that move it and the backend.
        for (const std::string& named :
             {std::string("~/.local/share/lanewing"), std::string("$XDG_DATA_HOME/lanewing"),
              engine::Settings::EnvironmentName(engine::setting_keys::kStoreDir),
              engine::Settings::EnvironmentName(game::backend::ServerBaseSetting), std::string("LANEWING_CONFIG")})
            EXPECT_NE(text.find(named), std::string::npos) << named;
    }
    // Help is answered before any log is opened, so neither of the two runs may leave one.
    EXPECT_FALSE(fs::exists(dir / "data" / "lanewing.log"));
}

// The terminal shows warnings and errors only, every line with --verbose; every line goes to
// lanewing.log after its time stamp and level, and the log of the run before is kept beside it.
TEST_F(App, TheLogGoesToItsFileAndTheTerminalShowsOnlyWarningsUnlessVerbose) {
    const fs::path err = dir / "err.txt", log = dir / "data" / "lanewing.log";
    // A file line split into its level and the text the terminal shows.
    const auto fileLines = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        std::istringstream lines(ReadText(log));
        for (std::string line; std::getline(lines, line);) {
            // The time stamp holds one space, so the level starts after the second space and the
            // text after the third. In "D T warning no account" these are at 1 and 3, then 11: the
            // level is the 7 characters from 4, the text "no account".
            const std::size_t level = line.find(' ', line.find(' ') + 1), text = line.find(' ', level + 1);
            EXPECT_NE(text, std::string::npos) << line;
            if (text != std::string::npos)
                out.emplace_back(line.substr(level + 1, text - level - 1), line.substr(text + 1));
        }
        return out;
    };
    // The battle without an account: the loadout cannot be asked for, which is a warning.
    ASSERT_EQ(RunGame({"--headless", "--scene", "battle", "--seconds", "1"}, env, {.out = {}, .err = err.string()}), 0);
    const auto quiet = ReadText(err);
    // Both files are read now because the next run writes to the same paths and moves this log
    // aside.
    const auto first = ReadText(log);
    std::string warnings;
    // fileLines reads the log anew at each call: here it is the first run's, further down the
    // verbose run's.
    for (const auto& [level, text] : fileLines())
        if (level != "debug") warnings += text + "\n";
    // Without a warning the comparison below would hold for two empty strings and prove nothing.
    EXPECT_FALSE(warnings.empty());
    EXPECT_EQ(quiet, warnings);
    ASSERT_EQ(RunGame({"--headless", "--scene", "battle", "--seconds", "1", "--verbose"}, env,
                      {.out = {}, .err = err.string()}),
              0);
    const auto loud = ReadText(err);
    // Only the presence of each line is checked, not its order or what else was printed.
    for (const auto& [level, text] : fileLines()) EXPECT_NE(loud.find(text), std::string::npos) << text;
    EXPECT_EQ(ReadText(fs::path(log.string() + ".1")), first);
}

TEST(AppOptions, CaptureWindowAndEveryAreRead) {
    std::string error;
    auto o = app::ParseOptions({"--window", "--capture", "out", "--every", "5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->window);
    EXPECT_EQ(o->capture, "out");
    EXPECT_EQ(o->every, 5);
    // One value that is no number, then a flag that ends the list without its value.
    EXPECT_FALSE(app::ParseOptions({"--every", "x"}, error));
    EXPECT_FALSE(app::ParseOptions({"--capture"}, error));
}

TEST(AppOptions, SecondsMustBeAPositiveFiniteNumber) {
    std::string error;
    // "1e39" is a finite number but above the largest float, about 3.4e38; "2s" begins as a number
    // but has more after it.
    for (const char* bad : {"nan", "NaN", "-nan", "inf", "infinity", "-inf", "-1", "0", "1e39", "", "2s"}) {
        SCOPED_TRACE(bad);
        // Cleared so that a message left by the value before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(app::ParseOptions({"--seconds", bad}, error));
        EXPECT_NE(error.find("--seconds needs a positive number"), std::string::npos) << error;
    }
    const auto o = app::ParseOptions({"--seconds", "0.5"}, error);
    ASSERT_TRUE(o) << error;
    // 0.5 has an exact binary form, so plain equality is sound.
    EXPECT_EQ(o->seconds, 0.5f);
}
