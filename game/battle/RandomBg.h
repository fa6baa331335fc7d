/*
 * Declares the behaviour that makes one weighted random draw at Start and activates the background
 * it falls on.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// Shows one of six backgrounds, drawn when the battle starts.
class RandomBg : public engine::Behaviour {
public:
    // Not equally likely: bg1, bg2 and bg3 take about 10 percent each, bg4 20, bg5 and bg6 25
    // each.
    engine::ObjectRef<engine::GameObject> bg1, bg2, bg3, bg4, bg5, bg6;

    void Start() override;

    static void Reflect(engine::Reflection<RandomBg>& r) {
        r.field("bg1", &RandomBg::bg1)
            .field("bg2", &RandomBg::bg2)
            .field("bg3", &RandomBg::bg3)
            .field("bg4", &RandomBg::bg4)
            .field("bg5", &RandomBg::bg5)
            .field("bg6", &RandomBg::bg6);
    }
};

}  // namespace game
