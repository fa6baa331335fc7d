#include "game/modules/xxmc5Control.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/modules/ModulePools.h"
#include "game/modules/xxmc5b1.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{1.5f, 1.3f, 0.8f, 0.8f, 0.25f};
constexpr float kFarthest = 999;
}  // namespace

xxmc5Control::xxmc5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(xxmc5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    SetLevels(kPeriods, [this](int level) { Shoot(level); });
    ShareCountdown(4, 3);
}

void xxmc5Control::Shoot(int level) {
    engine::GameObject& shot = Take(modules::XxmcShotKeys[std::size_t(level - 1)], Muzzle(0).position());
    const std::vector<engine::GameObject*> enemies = engine::GameObject::FindGameObjectsWithTag(battle::EnemyTag);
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
