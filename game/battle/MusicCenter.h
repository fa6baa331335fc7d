/*
 * Declares the battle's sound player. The Play methods and Touch go through the private Play,
 * which checks soundOn, while the crystal sound has a gate of its own, gemSoundReady. Start reads
 * the stored setting once into both flags, so a later change of the setting is not picked up here.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// The battle's one-shot sound effects, switched by the stored sound setting.
class MusicCenter : public engine::Behaviour {
public:
    // Filled in Start from the same object and left out of Reflect, unlike the clips.
    engine::ObjectRef<engine::AudioSource> source;
    // Played by Suijing directly, without going through Play.
    engine::AudioClipRef press;
    engine::AudioClipRef max;
    engine::AudioClipRef hudun;
    engine::AudioClipRef huifu;
    engine::AudioClipRef tuchu;
    engine::AudioClipRef defbuff;
    engine::AudioClipRef enemydie;
    engine::AudioClipRef touch;
    // Checked by Play on each call; Suijing does not look at it.
    bool soundOn = true;
    // Serves as both mute and rate limit. When Start sets it to false for sound off, Suijing
    // returns before it schedules suijingokk, so the gate stays closed.
    bool gemSoundReady = true;

    void Start() override;

    void PlayMax() { Play(max); }
    void PlayHudun() { Play(hudun); }
    void PlayHuifu() { Play(huifu); }
    void PlayTuchu() { Play(tuchu); }
    void PlayDefbuff() { Play(defbuff); }
    void PlayEnemyDie() { Play(enemydie); }
    void Touch() { Play(touch); }
    // The crystal sound, at most once per 0.01 s of game time.
    void Suijing();
    // Invoked by name from Suijing, so that string, the one in Reflect and this name must agree.
    void suijingokk() { gemSoundReady = true; }

    static void Reflect(engine::Reflection<MusicCenter>& r) {
        r.field("press", &MusicCenter::press)
            .field("max", &MusicCenter::max)
            .field("hudun", &MusicCenter::hudun)
            .field("huifu", &MusicCenter::huifu)
            .field("tuchu", &MusicCenter::tuchu)
            .field("defbuff", &MusicCenter::defbuff)
            .field("enemydie", &MusicCenter::enemydie)
            .field("touch", &MusicCenter::touch)
            .field("soundOn", &MusicCenter::soundOn)
            .field("gemSoundReady", &MusicCenter::gemSoundReady)
            .method("PlayMax", &MusicCenter::PlayMax)
            .method("PlayHudun", &MusicCenter::PlayHudun)
            .method("PlayHuifu", &MusicCenter::PlayHuifu)
            .method("PlayTuchu", &MusicCenter::PlayTuchu)
            .method("PlayDefbuff", &MusicCenter::PlayDefbuff)
            .method("PlayEnemyDie", &MusicCenter::PlayEnemyDie)
            .method("Touch", &MusicCenter::Touch)
            .method("Suijing", &MusicCenter::Suijing)
            .method("suijingokk", &MusicCenter::suijingokk);
    }

private:
    // Drops the clip when sound is off, otherwise plays it at volume 1.
    void Play(const engine::AudioClipRef& clip);
};

}  // namespace game
