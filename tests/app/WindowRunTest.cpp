#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/server/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

// The game in a window on a virtual display, in real time, with keys from a script. The
// display's own libraries (D-Bus, Mesa, udev) keep a few blocks past the point where they are
// unloaded, which the leak checker can neither name nor tell from ours: the window runs check
// everything else.
struct WindowRun : ::testing::Test {
    apptest::VirtualDisplay display;
    tests::TempDir dir{"window"};

    void SetUp() override { ASSERT_TRUE(display.ready()) << "Xvfb did not start"; }

    // A run against `backend` signs in first, headless, as a player would have before. A
    // recorded run steps the headless run's frames (1/60 s each, each after the replies in
    // flight), so the battle's timing is that of the headless runs.
    nlohmann::json Run(const std::string& script, const std::string& scene, const char* seconds,
                       const server::testing::ServerProcess* backend = nullptr, bool record = false) {
        const fs::path keys = dir / "keys.json", report = dir / "report.json";
        std::ofstream(keys) << script;
        fs::remove(report);
        std::vector<std::string> args{"--window", "--scene",     scene,      "--seconds",    seconds,
                                      "--script", keys.string(), "--report", report.string()};
        std::vector<std::string> env{"DISPLAY=" + display.name(), "LANEWING_DATA_DIR=" + (dir / "data").string(),
                                     "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
        if (backend) env.push_back("LANEWING_SERVER_BASE=" + backend->base());
        if (record) args.insert(args.end(), {"--record", (dir / "recorded.json").string()});
        // A window stands still while the game does: a run that never gets to its end is ended.
        EXPECT_EQ(apptest::WaitGame(apptest::StartGame(args, env), std::chrono::seconds(90)), 0);
        std::ifstream in(report);
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    nlohmann::json Saved() {
        std::ifstream in(dir / "data" / "window.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
};

// The loadout comes from the backend in the first frames; a second later the battle glides to a
// standstill (at about 1.45 s of game time). The key wakes it and holds the finger down for half
// a second; two seconds after it lets go (at about 4 s of game time) the battle glides down
// again, as after a lifted finger, and the run ends on the way down. The session's recording
// holds the key, not the finger it steered.
TEST_F(WindowRun, AKeyMovesTheShipAndLettingGoGlidesTheBattle) {
    const auto client = engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json");
    const server::testing::ServerProcess backend(dir.path(), game::backend::CipherConfig::FromSettings(client));
    const nlohmann::json r = Run(R"([{"t": 2.4, "keyDown": "RightArrow"}, {"t": 2.9, "keyUp": "RightArrow"}])",
                                 "battle", "4.15", &backend, true);
    ASSERT_TRUE(r.contains("planes")) << r.dump();
    const nlohmann::json& p = r["planes"];
    EXPECT_NEAR(p["position"][0].get<double>(), 2.15, 1e-4) << "held against the right edge of the play area";
    EXPECT_FALSE(p["dragging"].get<bool>());
    EXPECT_LT(p["timeScale"].get<double>(), 0.9) << "gliding";
    EXPECT_GT(p["timeScale"].get<double>(), 0) << "not yet still";
    EXPECT_GT(p["overlayAlpha"].get<double>(), 0);
    EXPECT_FALSE(r["window"]["fullscreen"].get<bool>());
    std::ifstream recorded(dir / "recorded.json");
    const std::string kept{std::istreambuf_iterator<char>(recorded), std::istreambuf_iterator<char>()};
    EXPECT_NE(kept.find(R"("keyDown":"RightArrow")"), std::string::npos) << kept;
    EXPECT_EQ(kept.find(R"("down")"), std::string::npos) << kept;
}

TEST_F(WindowRun, F11AndAltReturnToggleFullscreenAndTheWindowRemembersIt) {
    nlohmann::json r = Run(R"([{"t": 0.5, "keyDown": "F11"}, {"t": 0.6, "keyUp": "F11"}])", "home", "1.5");
    EXPECT_TRUE(r["window"]["fullscreen"].get<bool>());
    EXPECT_TRUE(Saved()["fullscreen"].get<bool>());
    EXPECT_EQ(Saved()["width"], 540) << "the place it goes back to";
    r = Run("[]", "home", "1");
    EXPECT_TRUE(r["window"]["fullscreen"].get<bool>()) << "opened as it was left";
    r = Run(R"([{"t": 0.3, "keyDown": "Alt"}, {"t": 0.4, "keyDown": "Return"}, {"t": 0.5, "keyUp": "Return"},
                {"t": 0.5, "keyUp": "Alt"}])",
            "home", "1.5");
    EXPECT_FALSE(r["window"]["fullscreen"].get<bool>());
    EXPECT_EQ(r["window"]["width"], 540);
    EXPECT_EQ(r["window"]["height"], 960);
    const nlohmann::json saved = Saved();
    EXPECT_FALSE(saved["fullscreen"].get<bool>());
    // A place the game wrote is where it opens next time; one off every display is not.
    std::ofstream(dir / "data" / "window.json")
        << R"({"x": 40, "y": 30, "width": 600, "height": 800, "fullscreen": false})";
    r = Run("[]", "home", "1");
    EXPECT_EQ(r["window"]["width"], 600);
    EXPECT_EQ(Saved()["x"], 40);
    EXPECT_EQ(Saved()["y"], 30);
    std::ofstream(dir / "data" / "window.json")
        << R"({"x": 9000, "y": 30, "width": 600, "height": 800, "fullscreen": false})";
    Run("[]", "home", "1");
    EXPECT_LT(Saved()["x"].get<int>(), 1920 - 100);
    std::ofstream(dir / "data" / "window.json") << "{ broken";
    r = Run("[]", "home", "1");
    EXPECT_EQ(r["window"]["width"], 540) << "an unreadable place opens at the default";
}

}  // namespace
