#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// How long an effect plays: its own particle system's duration, else its first child's; an
// effect without either lasts 0 (it goes at the end of the frame).
inline float EffectDuration(const engine::GameObject& effect) {
    if (auto* ps = effect.GetComponent<engine::ParticleSystem>()) return ps->main.duration;
    if (effect.transform().childCount() > 0)
        if (auto* ps = effect.transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>())
            return ps->main.duration;
    return 0;
}

}  // namespace game
