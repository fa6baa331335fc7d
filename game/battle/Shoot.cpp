/*
 * Spawns volleys from the selected template and steps that selection.
 */
#include "game/battle/Shoot.h"

#include <array>

#include "engine/data/Assets.h"
#include "game/battle/Bullet.h"

namespace game {

void Shoot::FireVolley() {
    // at throws when Prefab is out of range, as it is for an empty list.
    const engine::Template& t = Prefabs.at(std::size_t(Prefab));
    std::array points{&FirePoint1, &FirePoint2, &FirePoint3, &FirePoint4, &FirePoint5};
    std::array<engine::GameObject*, 5> shots{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Transform& at = (*points[i])->transform();
        shots[i] = &engine::Instantiate(t, at.position(), at.rotation());
    }
    // A shot without a Bullet keeps its own motion.
    for (engine::GameObject* shot : shots)
        if (Bullet* b = shot->GetComponent<Bullet>()) b->speed = bulletSpeed;
}

void Shoot::ChangeTemplate(int delta) {
    Prefab += delta;
    int last = int(Prefabs.size()) - 1;
    // With 4 templates, 3 + 1 gives 0 and 0 - 1 gives 3; a larger overshoot also lands on an end,
    // not on the remainder.
    if (Prefab > last) Prefab = 0;
    else if (Prefab < 0) Prefab = last;
}

}  // namespace game
