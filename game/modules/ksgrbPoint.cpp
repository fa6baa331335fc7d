/*
 * Climbs by physics steps while a repeating call by name drops shots from the pool, until the
 * height limit ends both.
 */
#include "game/modules/ksgrbPoint.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/Volley.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kRiseSpeed = 7;
constexpr float kFirstDrop = 0.1f;
constexpr float kDropEvery = 0.15f;
constexpr float kTopY = 5.5f;
}  // namespace

void ksgrbPoint::Start() {
    MakeTriggerCircleShot(*this, "emitter");
    // At 7 units/s the emitter rises 1.05 units between two drops.
    InvokeRepeating(modules::FindTarMethod, kFirstDrop, kDropEvery);
    pool_ = ksgrb5Pool::Instance();
}

void ksgrbPoint::FindTar() {
    RunQuietly([&] {
        if (pool_) pool_->SpawnFromPool(modules::KsgrbShotKey, transform().position(), 0);
    });
}

void ksgrbPoint::FixedUpdate() {
    Advance(transform(), kRiseSpeed * engine::Time::fixedDeltaTime());
    if (transform().position().y > kTopY) {
        // The repeating drop ends before the release, so no FindTar call stays pending on an
        // emitter already handed back.
        CancelInvoke();
        HuiShou();
    }
}

void ksgrbPoint::HuiShou() { Release(gameObject()); }

void ksgrbTX::HuiShou() { Release(gameObject()); }

}  // namespace game
