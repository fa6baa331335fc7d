#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/ModulePools.h"
#include "game/modules/ShieldModule.h"
#include "game/modules/Texts.h"

namespace game {

class planehit;

// The burst shield: a full-power pickup collected while ready fires a radial burst of spiral
// shots from clxx5Pool and starts a cooldown of CD seconds; at level 5 in full power each
// level-up or kind-5 pickup fires one more burst 0.1 s later, ready or not. Each shot of a burst
// rolls GL out of 10 for a one-shot hit; the others carry BurstHit (below 0: the damage their
// template gives them).
//
// 1. MaxPickupTag contact, ready: burst; ready again (CanOK) CD s later.
// 2. LevelUpTag / TuchuPickupTag contact: chargAgain after 0.1 s (burst at level 5 with MAX).
// 3. Fire (clzxControl.cpp): the burst's key (six, four, three or two by a draw) from
//    clxx5Pool, each a fresh SpiralShot turned apart, its hit rolled.
// 4. SpiralShot (SpiralShot.cpp): FindTar by name every 0.02 s circles the anchor's position
//    taken at its first tick, turn and speed growing; at the boundary huishou 1 s later returns
//    it to clxx5Pool.
class clzxControl final : public ShieldModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = clxx5Pool;

    float CD = 5;
    float GL = 0;
    int BurstHit = -1;

    clzxControl() : ShieldModule({.initAll = false}) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void chargAgain();
    void CanOK();

    // One burst kind: its key and its shots' turns in spawn order.
    struct Burst {
        std::string_view key;
        std::vector<float> turns;
    };
    // The burst a draw r in [0, 1] picks.
    static const Burst& BurstFor(float r);

    bool ready() const { return Ready; }
    int bursts() const { return bursts_; }
    int oneShots() const { return oneShots_; }

    static void Reflect(engine::Reflection<clzxControl>& r) {
        r.base<ShieldModule>()
            .field("CD", &clzxControl::CD)
            .field("GL", &clzxControl::GL)
            .field("BurstHit", &clzxControl::BurstHit)
            .method(modules::ChargAgainMethod.data(), &clzxControl::chargAgain)
            .method(modules::CanOKMethod.data(), &clzxControl::CanOK);
    }

protected:
    void OnStarted() override;

private:
    void Fire(const Burst& burst);
    int OwnHit(engine::GameObject& shot, const planehit& carrier);

    engine::ObjectRef<KeyedPool> pool_;
    bool Ready = true;
    int bursts_ = 0;
    int oneShots_ = 0;
    // Each copy's damage as its template made it, taken at its first hand-out.
    std::vector<std::pair<engine::ObjectRef<engine::GameObject>, int>> ownHits_;
};

}  // namespace game
