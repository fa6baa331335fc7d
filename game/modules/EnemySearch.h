#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/battle/Texts.h"

namespace game {

// The modules' target search: among the active EnemyTag objects, in the order they are found,
// the nearest to `from` by squared distance (below 999; only a strictly smaller one replaces, so
// the first of equals wins) that `qualifies`; when none qualifies the first enemy found; null
// when there is no enemy at all.
template <class Qualifies>
engine::GameObject* ChooseEnemy(engine::Vector3 from, Qualifies&& qualifies) {
    const auto enemies = engine::World::Current().ObjectsWithTag(battle::EnemyTag);
    if (enemies.empty()) return nullptr;
    engine::GameObject* chosen = enemies.front();
    float best = 999;
    for (engine::GameObject* e : enemies) {
        const engine::Vector3 p = e->transform().position();
        if (!qualifies(p)) continue;
        const float dx = p.x - from.x, dy = p.y - from.y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            chosen = e;
        }
    }
    return chosen;
}

inline engine::GameObject* ChooseEnemy(engine::Vector3 from) {
    return ChooseEnemy(from, [](engine::Vector3) { return true; });
}

// The seeking missiles' region: right of x = -2 and above y = -4.
inline bool InSeekingRegion(engine::Vector3 p) { return p.x > -2 && p.y > -4; }

// Moves a projectile along its own up axis.
inline void Advance(engine::Transform& t, float distance) { t.Translate({0, distance, 0}, engine::Space::Self); }

// Deactivates a projectile's object: its return to the pool, whose queue hands it out again.
inline void Release(engine::GameObject& shot) { shot.SetActive(false); }

}  // namespace game
