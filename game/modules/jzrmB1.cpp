/*
 * Ends the missile on its first enemy: an effect matching the missile's level is taken from the
 * pool and placed near the enemy, then the missile itself goes back.
 */
#include "game/modules/jzrmB1.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Volley.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"

namespace game {

namespace {
constexpr RampProfile kRamp{.start = 1, .raise = 0.003f, .fastRaise = 0.02f, .fastKey = modules::JzrmMissileKeys[4]};
}  // namespace

jzrmB1::jzrmB1() : RampShot(kRamp) {}

// Taken when the behaviour is added, so a contact before it starts still finds the pool.
void jzrmB1::Awake() { pool_ = jzrm5Pool::Instance(); }

void jzrmB1::OnEnemy(engine::Collider2D& enemy) { BlastAt(enemy.gameObject().transform().position()); }

void jzrmB1::BlastAt(engine::Vector3 at) {
    RunQuietly([&] {
        // The object's name gives a zero-based level, one index for both missile and hit keys; a
        // name with no match leaves only the lambda, so HuiShou still runs.
        const int level = LevelOfKey(gameObject().name, modules::JzrmMissileKeys);
        if (level < 0) return;
        const float dx = engine::Random::Range(-0.3f, 0.3f);
        const float dy = engine::Random::Range(-0.2f, 0.1f);
        TakeFrom(pool_.get(), modules::JzrmHitKeys[std::size_t(level)], {at.x + dx, at.y + dy, at.z});
    });
    HuiShou();
}

}  // namespace game
