/*
 * Plays clips through SDL_mixer and translates voice ids to mixer channels. Channels are reused,
 * so owners_ says which voice holds each one and channels_ maps the other way. ChannelOf wants
 * both to agree, and calls on a voice that has lost its channel do nothing. Decoded chunks are
 * cached by clip address, so a clip must stay alive as long as the backend may be asked to play
 * it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // No object exists yet to undo the SDL_InitSubSystem above in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // Sized by the count the mixer reports, not the count asked for.
    b->owners_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels must stop before the chunks they may be reading are freed, and the chunks go before
    // the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.wav().data(), int(clip.wav().size()));
    // The 1 makes SDL_mixer close rw itself, whether or not loading succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    // The null is cached too, so a failed decode is not tried again.
    chunks_[&clip] = chunk;  // a clip SDL cannot read stays silent
    return chunk;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    // Channel -1 asks for any free one; a loop count of -1 repeats without end and 0 plays once.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || size_t(ch) >= owners_.size()) return 0;
    Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Incrementing first makes the first id 1, leaving 0 to mean no voice.
    VoiceId id = ++next_;
    // The channel's last voice ended without Stop, so its stale mapping is removed here.
    if (owners_[size_t(ch)]) channels_.erase(owners_[size_t(ch)]);
    owners_[size_t(ch)] = id;
    channels_[id] = ch;
    return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    return it != channels_.end() && owners_[size_t(it->second)] == voice ? it->second : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owners_[size_t(ch)] = 0;
    channels_.erase(voice);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused) Mix_Pause(ch);
    else Mix_Resume(ch);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int ch = ChannelOf(voice);
    // Mix_Playing also counts paused channels, hence the second test.
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

}  // namespace engine
