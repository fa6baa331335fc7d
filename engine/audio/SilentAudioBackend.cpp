/*
 * Simulates voices by timing them against the unscaled clock. Each Play succeeds, and an ended
 * voice stays in the map until Stop removes it.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {

double SilentAudioBackend::Now() const { return clock_.unscaledTime; }

VoiceId SilentAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    VoiceId id = ++next_;
    voices_[id] = {double(clip.length()), loop, Now(), -1};
    return id;
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    // A second pause keeps the first pause time.
    if (paused && v.pausedAt < 0) {
        v.pausedAt = Now();
    } else if (!paused && v.pausedAt >= 0) {
        // Moves the start past the pause: started at 10, paused at 12 and resumed at 15 gives 13,
        // so 2 seconds count as played.
        v.started += Now() - v.pausedAt;
        v.pausedAt = -1;
    }
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // The small margin keeps rounding from stretching a voice past its end.
    return v.pausedAt < 0 && (v.loop || Now() - v.started < v.length - 1e-9);
}

}  // namespace engine
