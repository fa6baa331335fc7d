#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;  // 0: no voice

// Where sounds go: a device, or nowhere (headless). A voice is one playing of a clip.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when the sound cannot be played (every channel busy).
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once the voice has ended, been stopped, or while it is paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual const char* name() const = 0;
};

}  // namespace engine
