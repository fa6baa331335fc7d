#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/Engine.h"

namespace engine {

class AudioSource;

// The engine's sound: the clips it has read and where voices go. It plays through SDL_mixer when
// SDL's video runs on a real display when the service is first used (or after OpenDevice), and
// through the silent backend otherwise; a device that will not open leaves it silent with one log
// line.
class AudioService : public Service {
public:
    AudioService();
    ~AudioService() override;
    static AudioService& Get();  // the current engine's, added on first use

    // assets/sounds/NAME.wav, else NAME.wav in the build's generated sounds; read once. Throws DataError.
    AudioClipRef LoadClip(std::string_view name);
    // Switches to the audio device; false (and still silent) when it cannot be opened.
    bool OpenDevice();
    AudioBackend& backend() { return *backend_; }
    // Puts another backend in place (tests, tools); playing sounds stop.
    void UseBackend(std::unique_ptr<AudioBackend> b);

    void OnRender() override;  // volume changes reach the voices; ended voices are let go

private:
    friend class AudioSource;
    void Track(AudioSource& s);
    void Untrack(AudioSource& s);

    std::map<std::string, AudioClipRef, std::less<>> clips_;  // outlives the backend's voices
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // those with voices
};

}  // namespace engine
