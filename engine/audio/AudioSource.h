#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class AudioService;

// Plays its clip (music, a loop) and any number of overlapping one-shots, in real time: pausing
// the game does not pause sound. isPlaying is true while the clip or a one-shot sounds. Changes of
// volume and mute reach playing sounds at the end of the frame. A disabled source, or one on an
// inactive object, plays nothing; disabling stops it, enabling plays the clip when playOnAwake.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = true;

    void Play();  // the clip from its start
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& sound, float volumeScale = 1);
    bool isPlaying() const;

    static void Reflect(Reflection<AudioSource>& r) {
        r.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("volume", &AudioSource::volume)
            .field("mute", &AudioSource::mute)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .method("Play", &AudioSource::Play)
            .method("Stop", &AudioSource::Stop)
            .method("Pause", &AudioSource::Pause)
            .method("UnPause", &AudioSource::UnPause);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioService;
    struct Shot {
        VoiceId voice;
        float scale;
    };
    AudioBackend* Backend(const char* what);
    float Level() const;
    void StopVoices();
    void Refresh();

    AudioService* service_ = nullptr;
    VoiceId main_ = 0;
    std::vector<Shot> shots_;
    bool paused_ = false;
    float applied_ = -1;
    bool warned_ = false;
};

}  // namespace engine
