/*
 * Checks how the stored sound switch governs effects and music, how often the crystal sound may
 * repeat, and which track plays. Load stores the switch, loads the battle scene and fetches the
 * components, so a test calls it before touching gm, sfx or music. Results are read from the list
 * of played sounds, which tests clear after loading when they count what follows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BattleFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/battle/BgMusic.h"
#include "game/battle/MusicCenter.h"

using namespace game;

namespace {

// The battle scene loaded with a given stored switch (none when empty).
struct Sound : BattleTest {
    GameManager* gm = nullptr;
    MusicCenter* sfx = nullptr;
    BgMusic* music = nullptr;
    void Load(std::optional<std::string> stored) {
        if (stored) StoreSoundSetting(*stored);
        e().LoadSceneNow("battle");
        // Switched off before the first step, so that the testbed doesn't drive the battle and add
        // sounds of its own.
        e().Find("Testbed")->SetActive(false);
        Step();
        gm = &GameManager::GetInstance();
        sfx = gm->Camera->GetComponent<MusicCenter>();
        music = gm->Camera->GetComponent<BgMusic>();
    }
};

struct SwitchCase {
    std::optional<std::string> stored;
    bool on;
    // Kept apart from on, because the two differ for a stored value that is neither the on nor the
    // off value: "loud" enables the sounds but starts no music.
    bool musicAtStart;
};

struct SoundSwitch : Sound, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitch, TheStoredSwitchDecidesAtStart) {
    const SwitchCase& c = GetParam();
    Load(c.stored);
    EXPECT_EQ(sfx->soundOn, c.on);
    EXPECT_EQ(sfx->gemSoundReady, c.on);
    EXPECT_EQ(music->musicOn, c.on);
    EXPECT_EQ(!played.empty(), c.musicAtStart);
    played.clear();
    gm->PlayMaxSound();
    gm->OnGemCollected();
    EXPECT_EQ(Played("battle_max"), c.on ? 1 : 0);
    EXPECT_EQ(Played("crystal"), c.on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitch,
                         ::testing::Values(SwitchCase{std::nullopt, false, false},
                                           SwitchCase{std::string(battle::OffValue), false, false},
                                           SwitchCase{std::string(battle::OnValue), true, true},
                                           SwitchCase{std::string("loud"), true, false}));

TEST_F(Sound, TheCrystalSoundPlaysAtMostOncePerHundredthOfASecond) {
    Load(std::string(battle::OnValue));
    played.clear();
    for (int i = 0; i < 5; ++i) gm->OnGemCollected();
    EXPECT_EQ(Played("crystal"), 1);
    // 0.005 s after the first sound is too soon. The next tick brings it to 0.011 s, past the
    // limit of 0.01.
    e().Tick(0.005f);
    gm->OnGemCollected();
    EXPECT_EQ(Played("crystal"), 1);
    e().Tick(0.006f);
    gm->OnGemCollected();
    EXPECT_EQ(Played("crystal"), 2);
    engine::Time::SetTimeScale(0);
    // Ten steps would be far more than the limit, but at a time scale of 0 the wait makes no
    // progress.
    Step(10);
    gm->OnGemCollected();
    EXPECT_EQ(Played("crystal"), 2) << "blocked while the game stands still";
}

TEST_F(Sound, StageMusicPlaysTheMainTrackWhileShowIsSet) {
    Load(std::string(battle::OnValue));
    music->Show = true;
    played.clear();
    // Stage and boss music are both requested, and with Show set both must give the looping "boss"
    // clip.
    gm->PlayStageMusic();
    gm->PlayBossMusic();
    ASSERT_EQ(played.size(), 2u);
    for (const auto& v : played) {
        EXPECT_EQ(v.clip, "boss");
        EXPECT_TRUE(v.loop);
    }
}

TEST_F(Sound, RandomTracksFollowTheirBandsAndLoopOnlyTheFirstTwo) {
    Load(std::string(battle::OnValue));
    auto& audio = engine::AudioService::Get();
    // Four different clips, so the name of the played clip tells which band was chosen.
    music->Mu1 = audio.LoadClip("battle");
    music->Mu2 = audio.LoadClip("boss");
    music->Mu3 = audio.LoadClip("pickup");
    music->Mu4 = audio.LoadClip("hit");
    for (int i = 0; i < 40; ++i) {
        // Reset each round, because a looping track would leave the flag set for a later track
        // that mustn't loop.
        music->player->loop = false;
        played.clear();
        // Copied just before the call, so r is the very draw that PlayRandomTrack makes. A draw of
        // 0.6 gives "boss" and loops, while 0.5 exactly gives "pickup" and doesn't.
        engine::RandomGenerator replica = e().random();
        float r = replica.Range(0.0f, 1.0f);
        music->PlayRandomTrack();
        ASSERT_EQ(played.size(), 1u);
        const char* clip = r > 0.75f ? "battle" : r > 0.5f ? "boss" : r > 0.25f ? "pickup" : "hit";
        EXPECT_EQ(played[0].clip, clip) << r;
        EXPECT_EQ(played[0].loop, r > 0.5f) << r;
    }
}

TEST_F(Sound, NoMusicStartsWhileTheSwitchIsOff) {
    Load(std::string(battle::OffValue));
    gm->PlayStageMusic();
    gm->PlayBossMusic();
    EXPECT_TRUE(played.empty());
}

}  // namespace
