/*
 * Picks and starts music on one audio source, after the stored sound setting has decided whether
 * music may play.
 */
#include "game/battle/BgMusic.h"

#include "engine/core/Random.h"
#include "game/battle/SoundSetting.h"

namespace game {

void BgMusic::LoadMusicSetting() {
    switch (ReadSoundSetting()) {
        case SoundSetting::Off: musicOn = false; break;
        case SoundSetting::On:
            musicOn = true;
            PlayRandomTrack();
            break;
        // Leaves musicOn at its loaded value and starts nothing.
        case SoundSetting::Other: break;
    }
}

void BgMusic::PlayTrack(const engine::AudioClipRef& clip, bool loopOn) {
    if (loopOn) player->loop = true;
    player->clip = clip;
    player->Play();
}

void BgMusic::PlayRandomTrack() {
    if (!musicOn) return;
    if (Show) {
        PlayMainTrack();
        return;
    }
    // Splits the range into quarters: 0.6 fails the first test and passes the second, so Mu2
    // plays.
    float r = engine::Random::Range(0.0f, 1.0f);
    if (r > 0.75f) PlayTrack(Mu1, true);
    else if (r > 0.5f) PlayTrack(Mu2, true);
    else if (r > 0.25f) PlayTrack(Mu3, false);
    else PlayTrack(Mu4, false);
}

void BgMusic::PlayMainTrack() {
    if (musicOn) PlayTrack(Mu0, true);
}

}  // namespace game
