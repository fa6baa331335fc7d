/*
 * Plays sounds through AudioSource and checks when they start, stop and change volume. Most tests
 * use the silent backend, where sounds last as long as their clips and time moves with the
 * engine's ticks, so lengths can be counted in frames. Two tests swap the backend: one records the
 * volumes that reach it, the other opens a real device on a driver without output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Audio : ::testing::Test {
    Engine engine{{.assets = LANEWING_SOURCE_DIR "/tests/engine/audio/assets", .seed = 1, .echoLog = false}};
    Audio() { RegisterAudioTypes(engine.registry()); }

    // The clip is set once the component is already on its object, and the tests rely on the
    // source staying silent until Play. Without a clip the source can still play one-shots.
    AudioSource& Source(const char* clip = nullptr) {
        AudioSource& s = engine.CreateGameObject("speaker").AddComponent<AudioSource>();
        if (clip) s.clip = AudioService::Get().LoadClip(clip);
        return s;
    }
    // Frames of 0.02 s until the source falls silent; -1 if it still plays after `limit`.
    int FramesUntilSilent(const AudioSource& s, int limit = 1000) {
        // The check follows the tick, so the result is the number of the first frame that ends in
        // silence.
        for (int f = 1; f <= limit; ++f) {
            engine.Tick(0.02f);
            if (!s.isPlaying()) return f;
        }
        return -1;
    }
};

TEST_F(Audio, HeadlessPlaysSilentlyForTheClipsLength) {
    EXPECT_STREQ(AudioService::Get().backend().name(), "silent");
    AudioSource& s = Source("warning");  // 1.85 s
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(FramesUntilSilent(s), 93);  // 1.86 s is the first frame past the end
}

// The engine's ticks still carry 0.02 s of real time at a time scale of 0, so the count is the
// same as in the unpaused test.
TEST_F(Audio, SoundRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource& s = Source("warning");
    s.Play();
    Time::SetTimeScale(0);
    EXPECT_EQ(FramesUntilSilent(s), 93);
}

TEST_F(Audio, StopPauseAndRestart) {
    AudioSource& s = Source("warning");
    s.Play();
    engine.Run(50, 0.02f);  // 1 s in
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // 200 frames are 4 s, longer than the whole clip, so a pause that let time run would leave
    // nothing to resume.
    engine.Run(200, 0.02f);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    // 0.85 s at 0.02 s a frame is 42.5, so the 43rd frame is the first silent one.
    EXPECT_EQ(FramesUntilSilent(s), 43);  // the 0.85 s left
    s.Play();
    engine.Run(10, 0.02f);
    s.Play();  // from the start again
    EXPECT_EQ(FramesUntilSilent(s), 93);
    s.Play();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, LoopingClipPlaysUntilStopped) {
    AudioSource& s = Source("shot");
    s.loop = true;
    s.Play();
    // 300 frames are 6 s, many times the length of this short clip.
    EXPECT_EQ(FramesUntilSilent(s, 300), -1);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, OneShotsOverlapAndStopWithTheSource) {
    AudioSource& s = Source();
    AudioClipRef shot = AudioService::Get().LoadClip("shot");       // 0.07 s
    AudioClipRef boom = AudioService::Get().LoadClip("explosion");  // 0.65 s
    s.PlayOneShot(boom, 0.5f);
    engine.Run(2, 0.02f);
    s.PlayOneShot(shot);
    s.PlayOneShot(shot, 2);
    EXPECT_TRUE(s.isPlaying());
    // Two of the explosion's frames are gone, which leaves 0.61 s, or 30.5 frames. isPlaying stays
    // true until the last of the overlapping sounds has ended.
    EXPECT_EQ(FramesUntilSilent(s), 31);  // the explosion, started 0.04 s earlier, ends last
    s.PlayOneShot(boom);
    s.PlayOneShot(nullptr);  // nothing to play
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, DisabledSourcePlaysNothingAndDisablingStops) {
    AudioSource& s = Source("warning");
    s.SetEnabled(false);
    // Both calls are refused with a log message and are not kept for later; what starts on
    // enabling is the clip itself.
    s.Play();
    s.PlayOneShot(s.clip);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(engine.log().Contains("disabled"));
    s.SetEnabled(true);  // playOnAwake: the clip starts
    EXPECT_TRUE(s.isPlaying());
    // Deactivating the object silences the source just as disabling the component does.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, SceneSourcesPlayOnAwake) {
    engine.LoadSceneNow("music");
    AudioSource* music = GameObject::Find("Main Camera")->GetComponent<AudioSource>();
    AudioSource* quiet = GameObject::Find("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(music && quiet);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 0.5f);
    EXPECT_EQ(music->clip->name(), "battle");
    EXPECT_FALSE(quiet->isPlaying());
    // The music loops, so it is still playing after 600 frames, or 12 s.
    EXPECT_EQ(FramesUntilSilent(*music, 600), -1);
}

TEST_F(Audio, MissingSoundFailsTheSceneLoad) {
    try {
        engine.LoadSceneNow("nosound");
        FAIL() << "loaded";
    } catch (const DataError& e) {
        std::string m = e.what();
        // The message has to lead from the scene file down to the field at fault, with objects and
        // components counted from 0.
        EXPECT_NE(m.find("nosound.json: /objects/0/components/0/clip"), std::string::npos) << m;
        EXPECT_NE(m.find("no_such_sound"), std::string::npos) << m;
    }
}

// Records what reaches the device.
class FakeBackend : public AudioBackend {
public:
    // Refers to a map that belongs to the test, which can go on reading it after the service has
    // taken over the backend.
    std::map<VoiceId, float>& volumes;
    explicit FakeBackend(std::map<VoiceId, float>& v) : volumes(v) {}
    VoiceId Play(const AudioClip&, float volume, bool) override {
        // Ids start at 1, as the counter is raised before use. The map holds one entry for each
        // voice that has not been stopped.
        volumes[++next] = volume;
        return next;
    }
    void Stop(VoiceId v) override { volumes.erase(v); }
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId v, float volume) override { volumes[v] = volume; }
    // A voice here never ends by itself, so entries vanish only through Stop.
    bool IsPlaying(VoiceId v) const override { return volumes.count(v) > 0; }
    const char* name() const override { return "fake"; }
    VoiceId next = 0;
};

TEST_F(Audio, VolumeAndMuteReachPlayingSounds) {
    std::map<VoiceId, float> volumes;
    AudioService::Get().UseBackend(std::make_unique<FakeBackend>(volumes));
    AudioSource& s = Source("battle");
    s.volume = 0.8f;
    s.Play();
    s.PlayOneShot(s.clip, 0.5f);
    // The one-shot is voice 2 and carries its own scale: 0.8 x 0.5 = 0.4.
    EXPECT_EQ(volumes, (std::map<VoiceId, float>{{1, 0.8f}, {2, 0.4f}}));
    s.volume = 0;  // the settings screen silences the music
    // A changed volume or mute reaches sounds that are already playing on the next tick, not at
    // the assignment.
    engine.Tick(0.02f);
    EXPECT_EQ(volumes, (std::map<VoiceId, float>{{1, 0.0f}, {2, 0.0f}}));
    s.volume = 1;
    s.mute = true;
    engine.Tick(0.02f);
    EXPECT_EQ(volumes[1], 0.0f);
    s.mute = false;
    engine.Tick(0.02f);
    // Unmuting brings back both volumes, and the one-shot has kept its scale of 0.5 through
    // silence and mute.
    EXPECT_EQ(volumes, (std::map<VoiceId, float>{{1, 1.0f}, {2, 0.5f}}));
    s.Stop();
    EXPECT_TRUE(volumes.empty());
}

// SDL's dummy driver plays to nowhere in real time: enough to drive the device backend.
TEST_F(Audio, DeviceBackendOnTheDummyDriver) {
    // SDL reads this variable when the audio driver is opened, so it has to be set before
    // OpenDevice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioService::Get().OpenDevice()) << engine.log().lines().back();
    EXPECT_STREQ(AudioService::Get().backend().name(), "SDL_mixer");
    AudioSource& s = Source("battle");
    s.Play();
    // No ticks here: the device runs on its own clock, so the test checks only the state right
    // after each call.
    EXPECT_TRUE(s.isPlaying());
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    s.PlayOneShot(AudioService::Get().LoadClip("shot"));
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    // The environment belongs to the whole process, so the setting is removed for the tests that
    // follow.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
