/*
 * Declares the behaviour that draws a level from 1 to 5 onto seven scene objects and refreshes
 * them through a repeating call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// The power level as five pips, or the full-power badge at level 5.
class LevelShow : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> level1, level2, level3, level4, level5;
    // Shown at levels 1 to 4; at level 5 it shrinks to zero width and allMax takes its place.
    engine::ObjectRef<engine::GameObject> allBase;
    engine::ObjectRef<engine::GameObject> allMax;

    void Start() override;
    // Scheduled from Start by its name as a string, so a rename has to reach that string and the
    // one in Reflect.
    void LevelChange();

    static void Reflect(engine::Reflection<LevelShow>& r) {
        r.field("level1", &LevelShow::level1)
            .field("level2", &LevelShow::level2)
            .field("level3", &LevelShow::level3)
            .field("level4", &LevelShow::level4)
            .field("level5", &LevelShow::level5)
            .field("allBase", &LevelShow::allBase)
            .field("allMax", &LevelShow::allMax)
            .method("LevelChange", &LevelShow::LevelChange);
    }
};

}  // namespace game
