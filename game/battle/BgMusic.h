/*
 * Declares the music component: Start reads the stored setting, which updates musicOn and may
 * start a track, and both play methods check that flag before they touch the audio source.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// The looping music, switched by the stored sound setting.
class BgMusic : public engine::Behaviour {
public:
    // The main track, chosen whenever Show is set.
    engine::AudioClipRef Mu0;
    engine::AudioClipRef Mu1, Mu2, Mu3, Mu4;
    // Must be assigned before Start, because starting a track uses it without a null check.
    engine::ObjectRef<engine::AudioSource> player;
    // While true, PlayRandomTrack plays Mu0 instead of drawing one of the other four.
    bool Show = true;
    bool musicOn = true;

    void Start() override { LoadMusicSetting(); }

    // Reads the stored switch: off (or absent) blocks new music, on starts a track.
    void LoadMusicSetting();
    // Goes through the full load again, so applying an "on" setting also starts a track anew.
    void ApplyMusicSetting() { LoadMusicSetting(); }
    void PlayRandomTrack();
    void PlayMainTrack();

    static void Reflect(engine::Reflection<BgMusic>& r) {
        r.field("Mu0", &BgMusic::Mu0)
            .field("Mu1", &BgMusic::Mu1)
            .field("Mu2", &BgMusic::Mu2)
            .field("Mu3", &BgMusic::Mu3)
            .field("Mu4", &BgMusic::Mu4)
            .field("player", &BgMusic::player)
            .field("Show", &BgMusic::Show)
            .field("musicOn", &BgMusic::musicOn)
            .method("LoadMusicSetting", &BgMusic::LoadMusicSetting)
            .method("ApplyMusicSetting", &BgMusic::ApplyMusicSetting)
            .method("PlayRandomTrack", &BgMusic::PlayRandomTrack)
            .method("PlayMainTrack", &BgMusic::PlayMainTrack);
    }

private:
    void PlayTrack(const engine::AudioClipRef& clip, bool loopOn);
};

}  // namespace game
