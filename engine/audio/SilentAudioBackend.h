#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct Clock;

// Plays nothing, but a voice lasts as long as its clip in real (unscaled) time, so code and tests
// can read isPlaying as they would with sound.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(const Clock& clock) : clock_(clock) {}
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    const char* name() const override { return "silent"; }

private:
    struct Voice {
        double length = 0;
        bool loop = false;
        double started = 0;    // unscaled time the voice would have started without pauses
        double pausedAt = -1;  // when paused, else negative
    };
    double Now() const;
    const Clock& clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
};

}  // namespace engine
