#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/planes/Texts.h"

namespace game {

// A caijue salvo: flies straight up and 0.2 s after it starts splits, by the level its own name
// (its pool key) tells, into labelled sub-shots; an enemy or the boundary ends it before that.
class cjB1 : public engine::Behaviour {
public:
    static constexpr float kSpeed = 8;
    static constexpr float kSplitDelay = 0.2f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The split.
    void FL();
    // Shows a hit effect for the enemy and releases the salvo.
    void Hit(engine::Collider2D& other);
    // Gives a sub-shot a fresh SplitSubBullet.
    void initAll(engine::GameObject& sub);
    void HuiShou();

    static void Reflect(engine::Reflection<cjB1>& r) {
        r.method(planes::CaijueSplitMethod.data(), &cjB1::FL).method("HuiShou", &cjB1::HuiShou);
    }

private:
    engine::ObjectRef<KeyedPool> pool_;  // caijuePool
};

}  // namespace game
