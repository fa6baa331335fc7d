/*
 * Checks how the sound switch of the settings screen turns a stored value into a marker scale, two
 * source volumes and calls to the music players. A test first writes the store, then calls Build,
 * whose tick runs the screen's start code, then presses the switch; a value stored after Build
 * would miss that start. The marker and both sources begin at 0.5, a value the switch never sets,
 * so an untouched object can be told from one switched on or off.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenusWorld.h"
#include "engine/audio/AudioSource.h"
#include "game/menus/setting.h"

namespace game::menus {
namespace {

using testing::MenusWorld;

// Stands in for the battle's music player: the switch reaches it by its type name.
class FakeMusicPlayer : public engine::Behaviour {
public:
    // Points to the fixture's list, which is shared by both players, so the order of calls across
    // objects can be checked. It must be set before LoadMusicSetting runs.
    std::vector<std::string>* calls = nullptr;
    void LoadMusicSetting() { calls->push_back(gameObject().name); }
    static void Reflect(engine::Reflection<FakeMusicPlayer>& r) {
        // Registers the method under its name, so that it can be called without knowing this
        // class.
        r.method("LoadMusicSetting", &FakeMusicPlayer::LoadMusicSetting);
    }
};

class SoundSwitchTest : public MenusWorld {
protected:
    // The type is registered as "BgMusic", not under its C++ name, since that is the name looked
    // up.
    SoundSwitchTest() { e.registry().Add<FakeMusicPlayer>("BgMusic"); }

    // The settings screen with its marker, the menu music object and the navigator.
    void Build(bool withMusicObject = true) {
        // With false, music stays null and the test must not read it.
        if (withMusicObject) music = &Player(MusicObjectName);
        navigator = &Player("ScaneLoadSc");
        navigator->gameObject().tag = std::string(NavigatorTag);
        engine::GameObject& screen = e.CreateGameObject("Settings");
        marker = &e.CreateGameObject("MusicOn", &screen.transform());
        marker->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        switchScreen = &screen.AddComponent<setting>();
        // The marker must be assigned before the tick below, because the start code already scales
        // it.
        switchScreen->musciOpen = marker;
        e.Tick(0.02f);  // its start shows the stored switch
    }
    engine::AudioSource& Player(std::string_view name) {
        engine::GameObject& go = e.CreateGameObject(std::string(name));
        engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
        source.volume = 0.5f;
        go.AddComponent<FakeMusicPlayer>().calls = &calls;
        return source;
    }
    std::optional<std::string> stored() { return store().Find(SoundSettingKey); }
    engine::Vector3 markerScale() { return marker->transform().localScale(); }

    static constexpr engine::Vector3 kOn{1, 1, 1};
    // Off keeps z at 1, so it is not the zero vector.
    static constexpr engine::Vector3 kOff{0, 0, 1};

    engine::AudioSource* music = nullptr;
    engine::AudioSource* navigator = nullptr;
    engine::GameObject* marker = nullptr;
    setting* switchScreen = nullptr;
    std::vector<std::string> calls;
};

// A missing value is read in two ways: the display takes it as off, the toggle as on. The first
// press therefore stores off and changes nothing visible, and the second stores on, sets both
// volumes to 1 and calls the music object before the navigator.
TEST_F(SoundSwitchTest, FreshInstallShowsOffAndTheSecondPressTurnsItOn) {
    Build();
    EXPECT_EQ(markerScale(), kOff);
    EXPECT_EQ(music->volume, 0);
    EXPECT_EQ(navigator->volume, 0);

    switchScreen->MusicManage();
    EXPECT_EQ(stored(), std::string(OffValue)) << "nothing stored counts as on for the toggle";
    EXPECT_EQ(markerScale(), kOff);
    EXPECT_TRUE(calls.empty());

    switchScreen->MusicManage();
    EXPECT_EQ(stored(), std::string(OnValue));
    EXPECT_EQ(markerScale(), kOn);
    EXPECT_EQ(music->volume, 1);
    EXPECT_EQ(navigator->volume, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{std::string(MusicObjectName), "ScaneLoadSc"}));
    EXPECT_TRUE(e.log().Contains(SoundSettingLogPrefix));
}

TEST_F(SoundSwitchTest, StoredOnShowsOnAndOnePressMutesBothSources) {
    store().SetString(SoundSettingKey, OnValue);
    Build();
    EXPECT_EQ(markerScale(), kOn);
    EXPECT_EQ(music->volume, 1);
    EXPECT_EQ(navigator->volume, 1);
    EXPECT_EQ(calls.size(), 2u);

    // Start has already made two calls; clearing them leaves only what the press adds.
    calls.clear();
    switchScreen->MusicManage();
    EXPECT_EQ(stored(), std::string(OffValue));
    EXPECT_EQ(markerScale(), kOff);
    EXPECT_EQ(music->volume, 0);
    EXPECT_EQ(navigator->volume, 0);
    EXPECT_TRUE(calls.empty()) << "switching off only mutes";
}

// "loud" matches neither value, so start leaves the scale and volumes at 0.5. The toggle turns it
// into off, as it does with a missing value.
TEST_F(SoundSwitchTest, AnUnknownStoredValueChangesNothingAndTheToggleStoresOff) {
    store().SetString(SoundSettingKey, "loud");
    Build();
    EXPECT_EQ(markerScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(music->volume, 0.5f);
    EXPECT_EQ(navigator->volume, 0.5f);
    switchScreen->MusicManage();
    EXPECT_EQ(stored(), std::string(OffValue));
    EXPECT_EQ(music->volume, 0);
}

// The marker is set before the music object is looked up, so it shows on while the navigator,
// which comes later, keeps its volume of 0.5 and gets no call.
TEST_F(SoundSwitchTest, WithoutTheMusicObjectTheSwitchStopsQuietlyAfterTheMarker) {
    store().SetString(SoundSettingKey, OnValue);
    Build(false);
    EXPECT_EQ(markerScale(), kOn);
    EXPECT_EQ(navigator->volume, 0.5f) << "stops at the missing object";
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(LoggedError());
}

TEST_F(SoundSwitchTest, AccountSwitchErasesEveryValueAndLeavesTheSoundOn) {
    // Off is stored first, so the on value found afterwards must have been written by ChangeZH,
    // and after the erasing, which would otherwise have removed it.
    store().SetString(SoundSettingKey, OffValue);
    store().SetString(backend::SessionKeyKey, "session");
    store().SetString(backend::AccountIdKey, "account");
    store().SetString(LastScoreKey, "4210");
    engine::DeviceStores::Get().plain().SetString("AccountScreenName", "pilot");
    Build();
    switchScreen->ChangeZH();
    EXPECT_EQ(stored(), std::string(OnValue));
    EXPECT_FALSE(store().HasKey(backend::SessionKeyKey));
    EXPECT_FALSE(store().HasKey(backend::AccountIdKey));
    EXPECT_FALSE(store().HasKey(LastScoreKey));
    EXPECT_FALSE(engine::DeviceStores::Get().plain().HasKey("AccountScreenName")) << "both stores are cleared";
}

}  // namespace
}  // namespace game::menus
