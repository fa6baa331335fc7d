// The game as a player starts it: a fresh data folder, the start scene, consent and login by a
// scripted finger against a loopback backend, on to the home scene; then a second start.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/server/ServerProcess.h"

namespace {

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Scenes(const nlohmann::json& report) {
    std::vector<std::string> names;
    for (const auto& s : report["scenes"]) names.push_back(s["name"]);
    return names;
}

TEST(SignInRun, AFreshDeviceReachesHomeAndTheNextStartUsesTheStoredAccount) {
    tests::TempDir dir("signin");
    const auto cipher = game::backend::CipherConfig::FromSettings(
        engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json"));
    std::vector<std::string> env{"LANEWING_DATA_DIR=" + (dir / "device").string()};
    {
        server::testing::ServerProcess server(dir.path(), cipher);
        env.push_back("LANEWING_SERVER_BASE=" + server.base());
        ASSERT_EQ(apptest::SignIn(env, (dir / "first.json").string()), 0);
    }
    const auto first = Read(dir / "first.json");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["scene"], "out");
    EXPECT_EQ(Scenes(first), (std::vector<std::string>{"out", "home"}));
    EXPECT_EQ(first["scenes"][0]["time"], 0.0);
    EXPECT_GT(first["scenes"][1]["time"].get<double>(), 4.0);

    // The same backend and folder, the account service now refusing every login: a second run
    // that reaches home did not ask it.
    server::testing::ServerProcess server(dir.path(), cipher, {}, {{"accountServiceError", "80002"}});
    env.back() = "LANEWING_SERVER_BASE=" + server.base();
    ASSERT_EQ(apptest::SignIn(env, (dir / "second.json").string()), 0);
    EXPECT_EQ(Scenes(Read(dir / "second.json")), (std::vector<std::string>{"out", "home"}));
}

// The first Return shows the focus on the consent dialog's first element (the privacy link), Down
// goes to Agree and Return agrees; the dialog gone, the focus is on the first element left, the
// pilot name, and Down goes to Sign in; once the account is there, Down goes to Enter and Return
// enters.
TEST(SignInRun, KeysAloneGiveConsentSignInAndEnter) {
    tests::TempDir dir("signin-keys");
    const auto cipher = game::backend::CipherConfig::FromSettings(
        engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json"));
    server::testing::ServerProcess server(dir.path(), cipher);
    std::ofstream(dir / "keys.json") << R"([
        {"t": 1.0, "keyDown": "Return"}, {"t": 1.05, "keyUp": "Return"},
        {"t": 1.2, "keyDown": "DownArrow"}, {"t": 1.25, "keyUp": "DownArrow"},
        {"t": 1.4, "keyDown": "Return"}, {"t": 1.45, "keyUp": "Return"},
        {"t": 1.8, "keyDown": "DownArrow"}, {"t": 1.85, "keyUp": "DownArrow"},
        {"t": 2.0, "keyDown": "Return"}, {"t": 2.05, "keyUp": "Return"},
        {"t": 4.0, "keyDown": "DownArrow"}, {"t": 4.05, "keyUp": "DownArrow"},
        {"t": 4.2, "keyDown": "Return"}, {"t": 4.25, "keyUp": "Return"}])";
    ASSERT_EQ(
        apptest::RunGame({"--headless", "--scene", "out", "--seconds", "6", "--script", (dir / "keys.json").string(),
                          "--report", (dir / "r.json").string()},
                         {"LANEWING_DATA_DIR=" + (dir / "device").string(), "LANEWING_SERVER_BASE=" + server.base()}),
        0);
    const auto report = Read(dir / "r.json");
    EXPECT_EQ(Scenes(report), (std::vector<std::string>{"out", "home"}));
}

TEST(SignInRun, WithoutAScenePickedTheGameOpensOnTheStartScene) {
    tests::TempDir dir("start");
    ASSERT_EQ(
        apptest::RunGame({"--headless", "--seconds", "0.5", "--report", (dir / "r.json").string()},
                         {"LANEWING_DATA_DIR=" + (dir / "device").string(), "LANEWING_SERVER_BASE=http://127.0.0.1:1"}),
        0);
    EXPECT_EQ(Read(dir / "r.json")["scene"], "out");
}

}  // namespace
