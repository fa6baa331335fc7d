#include "game/battle/HitTestStand.h"

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "game/battle/Texts.h"

namespace game {

namespace {
constexpr float kStep = 0.02f;
}

void HitTestStand::Start() {
    manager_ = &GameManager::GetInstance();
    engine::GameObject* holder = engine::World::Current().FindWithTag(battle::LoadoutHolderTag);
    engine::Transform& parent = holder ? holder->transform() : transform();
    // The plane first: the parts that move onto the player's hit box find it when they start.
    if (plane) engine::Instantiate(plane, parent.position(), 0, &parent);
    for (const engine::Template& part : parts)
        if (part) engine::Instantiate(part, parent.position(), 0, &parent);
}

void HitTestStand::FixedUpdate() {
    if (!manager_->FIRE) return;
    countdown_ -= kStep;
    if (countdown_ > 0) return;
    countdown_ = period;
    for (const engine::Template& shot : shots)
        engine::Destroy(engine::Instantiate(shot, transform().position(), 0), shotLife);
}

}  // namespace game
