/*
 * Stands in for a missing player: Begin stops if a tagged player exists, otherwise it creates the
 * hit box, raises the health, switches fire on and starts the repeating Drive. Drive relies on the
 * box that Begin stored.
 */
#include "game/battle/BattleTestbed.h"

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"

namespace game {

void BattleTestbed::Begin() {
    engine::World& world = engine::World::Current();
    if (world.FindWithTag(battle::PlayerTag)) return;  // a real plane is here
    engine::GameObject* holder = world.FindWithTag(battle::LoadoutHolderTag);
    engine::Transform* parent = holder ? &holder->transform() : &transform();
    box_ = &engine::Instantiate(hitBox, parent->position(), 0, parent);
    GameManager& gm = GameManager::GetInstance();
    gm.AddMaxHp(hp);
    gm.FIRE = true;
    InvokeRepeating("Drive", 1, period);
}

void BattleTestbed::Drive() {
    GameManager& gm = GameManager::GetInstance();
    engine::Vector3 at = box_->transform().position();
    gm.makeAdd({at.x, at.y + 0.4f, at.z}, nextKind_);
    // Cycles the pickup kind through 1 to 5: 4 gives 5, and 5 gives 1.
    nextKind_ = nextKind_ % 5 + 1;
    for (int i = 0; i < gems; ++i) gm.SpawnSmallGem({at.x, at.y + 1, at.z});
    gm.DamagePlayer(hit);
}

}  // namespace game
