// cnzk5, one check (the pickup echo):
//  1. `ShieldModule::Start` (ShieldModule.cpp): `initAll` by name 2 s later sets `Chance` from the
//     shield level (`ShieldBandOf`: level / 900 + 0.3).
//  2. A full-power, level-up or tuchu pickup touches the module: `HITED` 0.14 s later.
//  3. `HITED`: the pickup was collected, the battle is at level 5 and a draw below `Chance`:
//     every pending call is cancelled (a pending `initAll` too) and `makeAdd` drops one more
//     pickup of kind 3.
#include "game/modules/cnzk5.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Texts.h"

namespace game {

namespace {
constexpr float kJudgeDelay = 0.14f;
constexpr int kMaxLevel = 5;
constexpr int kShieldKind = 3;
}  // namespace

void cnzk5::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag(battle::MaxPickupTag) && !o.CompareTag(battle::LevelUpTag) &&
        !o.CompareTag(battle::TuchuPickupTag))
        return;
    Item = &o;
    Invoke(modules::HitedMethod, kJudgeDelay);
}

void cnzk5::HITED() {
    if (!Item || Item->activeInHierarchy() || Mgr().LEVEL != kMaxLevel) return;
    if (!(engine::Random::Range(0.0f, 1.0f) < Chance)) return;
    Item = nullptr;
    // Every pending call goes, a pending initAll too: a drop in the first 2 s keeps the
    // chance at 1.
    CancelInvoke();
    makeAdd();
}

void cnzk5::makeAdd() {
    ++drops_;
    Mgr().makeAdd(transform().position(), kShieldKind);
}

void cnzk5::initAll() { Chance = ShieldBandOf(Mgr().HuDunLevel).chance; }

}  // namespace game
