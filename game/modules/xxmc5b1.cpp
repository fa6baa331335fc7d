/*
 * Slows a ramping shot while it is inside an enemy and drops sparks there. `suaijian` is the link
 * to the base shot's speed: contact lowers it and leaving restores it. In between, the stay
 * handler spawns a spark per call, and at the boundary it calls `HuiShou`.
 */
#include "game/modules/xxmc5b1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Texts.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"

namespace game {

namespace {
constexpr RampProfile kRamp{.start = 1.4f, .raise = 0.006f, .fastRaise = 0.04f, .fastKey = modules::XxmcShotKeys[4]};
}  // namespace

xxmc5b1::xxmc5b1() : RampShot(kRamp) {}

// Taken when the behaviour is added, so a contact before it starts still finds the pool.
void xxmc5b1::Awake() { pool_ = xxmc5Pool::Instance(); }

// Set, not multiplied, so a second enemy keeps it at 0.25; at the start of the ramp 7 units/s
// becomes 1.75.
void xxmc5b1::OnEnemy(engine::Collider2D&) { suaijian = kInsideFactor; }

void xxmc5b1::OnTriggerStay2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) SpawnSpark();
    else if (o.CompareTag(battle::BoundaryTag)) HuiShou();
}

void xxmc5b1::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::EnemyTag)) suaijian = 1;
}

void xxmc5b1::SpawnSpark() {
    engine::GameObject& spark = TakeFrom(pool_.get(), modules::XxmcSparkKey, transform().position());
    spark.transform().Rotate(engine::Random::Range(0.0f, 360.0f));
}

void xxmc5b1::HuiShou() {
    engine::Debug::Log(modules::XxmcReturnLog);
    RampShot::HuiShou();
}

}  // namespace game
