// xxmc5, one volley (the drill):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s (level 4 on level 3's); at 0 `Shoot`, then back
//     to 1.5 / 1.3 / 0.8 / 0.8 / 0.25 s.
//  2. `Shoot`: the level's key at muzzle 0, aimed at the nearest enemy, `Refit<xxmc5b1>`.
//  3. `RampShot::Start` (RampShot.cpp): `settimeOut` by name in the next frame; each step `ttt`
//     grows by 0.006 (0.04 for the level-5 key) from 1.4, speed 5 x `ttt` x `suaijian`.
//  4. `xxmc5b1` (xxmc5b1.cpp): inside an enemy `suaijian` 0.25 and a spark each step; back at the
//     boundary.
#include "game/modules/xxmc5Control.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/modules/ModulePools.h"
#include "game/modules/xxmc5b1.h"

namespace game {

namespace {
constexpr float kFarthest = 999;
}  // namespace

xxmc5Control::xxmc5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(xxmc5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    UseLevelsOf<xxmc5Control>();
    SetLevels([this](int level) { Shoot(level); });
    ShareCountdown(4, 3);
}

void xxmc5Control::Shoot(int level) {
    engine::GameObject& shot = Take(modules::XxmcShotKeys[std::size_t(level - 1)], Muzzle(0).position());
    const auto enemies = engine::World::Current().ObjectsWithTag(battle::EnemyTag);
    if (!enemies.empty()) {
        // The nearest from the module itself; ties keep the earlier enemy, and with none nearer
        // than the start value the first listed one stands.
        const engine::Vector3 from = transform().position();
        engine::GameObject* target = enemies.front();
        float best = kFarthest;
        for (engine::GameObject* enemy : enemies) {
            const engine::Vector3 p = enemy->transform().position();
            const float dx = p.x - from.x, dy = p.y - from.y;
            const float d2 = dx * dx + dy * dy;
            if (d2 < best) {
                best = d2;
                target = enemy;
            }
        }
        aim_ = AngleOf(from, target->transform().position());
        shot.transform().Rotate(aim_ + 90);
    }
    Refit<xxmc5b1>(shot);
}

}  // namespace game
