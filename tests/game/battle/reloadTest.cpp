/*
 * Checks that the reload buttons replace the running scene with a fresh one, and that they appear
 * in no data file but the damage test scene. The scene tests keep an ObjectRef to an old object,
 * press a button and step once, because the change takes effect with the next step. The data test
 * walks the asset folders and searches each JSON tree for the component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "game/battle/reload.h"

using namespace game;
using engine::GameObject;

namespace {

TEST_F(BattleTest, ReloadFromTheBattleSceneStartsTheBattleOverWithNothingKept) {
    StoreSoundSetting(battle::OnValue);
    e().LoadSceneNow("battle");
    Step();
    GameManager& old = GameManager::GetInstance();
    // Points are a mark on the old battle: reading 0 afterwards proves a new manager. The Buttons
    // object was added by hand, so it must be gone as well.
    old.points = 500;
    engine::ObjectRef<GameManager> oldRef = &old;
    reload& r = e().CreateGameObject("Buttons").AddComponent<reload>();
    r.Reload();
    Step();
    EXPECT_EQ(e().activeSceneName(), "battle");
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(e().Find("Buttons"), nullptr);
    EXPECT_EQ(GameManager::GetInstance().points, 0);
}

// Scenes standing in for a normal and the endless-mode battle, each with the buttons.
struct ReloadScenes : BattleTest {
    ReloadScenes() : BattleTest(LANEWING_SOURCE_DIR "/tests/game/battle/data") {}
    reload& Buttons() { return *e().Find("Buttons")->GetComponent<reload>(); }
};

struct ReloadCase {
    const char* name;
    const char* from;
    // Lets the table choose between Reload, which reopens the current scene, and Reload2, which
    // opens endless from either scene.
    void (reload::*press)();
    const char* to;
    const char* marker;
};

class ReloadPaths : public ReloadScenes, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadPaths, LoadTheExpectedSceneAfresh) {
    const ReloadCase& c = GetParam();
    e().LoadSceneNow(c.from);
    Step();
    // Taken before the press, since a lookup by name afterwards would find the new scene's
    // Buttons.
    engine::ObjectRef<GameObject> old = e().Find("Buttons");
    (Buttons().*c.press)();
    Step();
    EXPECT_FALSE(old) << "a fresh copy, not the old objects";
    EXPECT_EQ(e().activeSceneName(), c.to);
    EXPECT_NE(e().Find(c.marker), nullptr);
    // The buttons and the marker: a higher count would mean that objects of the old scene
    // survived.
    EXPECT_EQ(e().objectCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Reload, ReloadPaths,
    ::testing::Values(ReloadCase{"ReloadNormal", "reload_normal", &reload::Reload, "reload_normal", "NormalMarker"},
                      ReloadCase{"ReloadEndless", "endless", &reload::Reload, "endless", "EndlessMarker"},
                      ReloadCase{"Reload2FromNormal", "reload_normal", &reload::Reload2, "endless", "EndlessMarker"},
                      ReloadCase{"Reload2FromEndless", "endless", &reload::Reload2, "endless", "EndlessMarker"}),
    [](const auto& test) { return std::string(test.param.name); });

// Reload2 opens the endless battle without the stamina check of the navigator's entry, so no
// scene or template a player meets carries the buttons: only the damage test scene does.
TEST(ReloadButtons, StayOutOfPlayerFacingData) {
    const std::filesystem::path assets = LANEWING_ASSETS_DIR;
    const std::vector<std::string> allowed = {"hittest.json"};
    // Looks at every depth, because a component can sit inside nested children. It is a
    // std::function rather than auto so that the lambda can call itself.
    std::function<bool(const nlohmann::json&)> carries = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("type") && j["type"] == "reload") return true;
            for (const auto& [key, value] : j.items())
                if (carries(value)) return true;
        } else if (j.is_array()) {
            for (const auto& value : j)
                if (carries(value)) return true;
        }
        return false;
    };
    int checked = 0;
    for (const char* folder : {"scenes", "templates", "modules", "bosses"})  // the last two carry templates
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string name = entry.path().filename().string();
            // The exception holds for the scenes folder alone; a file of the same name in another
            // folder would still fail.
            bool isAllowed =
                std::string(folder) == "scenes" && std::find(allowed.begin(), allowed.end(), name) != allowed.end();
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bool has = carries(engine::Assets::Parse(text, entry.path().string()));
            // Compares both ways: a file outside the list must not carry the buttons, and
            // hittest.json must.
            EXPECT_EQ(has, isAllowed) << folder << "/" << name;
            ++checked;
        }
    // Keeps the test from passing when the folders hold no JSON files.
    EXPECT_GT(checked, 0);
}

}  // namespace
