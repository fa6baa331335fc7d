#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/planes/ShotMover.h"

namespace game {

// The shot of lttj5Control and showControl: flies fast and leaves a hit effect on an enemy.
class yunmengB1 : public ShotMover {
public:
    yunmengB1() : ShotMover({.speed = 16, .triggerAtStart = true}) {}

    void Awake() override;
    void Start() override;

    static void Reflect(engine::Reflection<yunmengB1>& r) { r.base<ShotMover>(); }

protected:
    void OnEnemy() override;

private:
    engine::ObjectRef<KeyedPool> effects_;  // zhanjiPool
};

}  // namespace game
