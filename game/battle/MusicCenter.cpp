/*
 * Copies the stored sound setting into two flags at Start, then plays clips as one-shots on a
 * single source, each behind one of the flags.
 */
#include "game/battle/MusicCenter.h"

#include "engine/core/World.h"
#include "game/battle/SoundSetting.h"

namespace game {

void MusicCenter::Start() {
    engine::World::Current().Guard(this, "Start", [&] { source = GetComponent<engine::AudioSource>(); });
    switch (ReadSoundSetting()) {
        case SoundSetting::Off: soundOn = gemSoundReady = false; break;
        case SoundSetting::On: soundOn = gemSoundReady = true; break;
        // Both flags keep the values they had before Start.
        case SoundSetting::Other: break;
    }
}

void MusicCenter::Play(const engine::AudioClipRef& clip) {
    if (soundOn) source->PlayOneShot(clip, 1);
}

void MusicCenter::Suijing() {
    if (!gemSoundReady) return;
    source->PlayOneShot(press, 1);
    // Calls are dropped until suijingokk sets this again 0.01 s later.
    gemSoundReady = false;
    Invoke("suijingokk", 0.01f);
}

}  // namespace game
