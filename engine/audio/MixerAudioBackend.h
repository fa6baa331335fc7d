#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer on the default audio device, one mixer channel per voice.
class MixerAudioBackend : public AudioBackend {
public:
    // Null (with the reason in `error`) when no audio device opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    const char* name() const override { return "SDL_mixer"; }

private:
    MixerAudioBackend() = default;
    int ChannelOf(VoiceId voice) const;  // -1 once the channel plays another voice
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
    std::unordered_map<VoiceId, int> channels_;
    std::vector<VoiceId> owners_;  // voice on each channel
    VoiceId next_ = 0;
};

}  // namespace engine
