/*
 * Shared helpers for pickups that go through the battle manager, one to give an object back to its
 * pool and one to choose its sound.
 */
#include "game/battle/BuffPoolReturn.h"

#include "engine/core/Require.h"
#include "game/battle/BattlePools.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"

namespace game {

void ReturnToBuffPool(engine::GameObject& object) {
    GameManager& gm = GameManager::GetInstance();
    // The object's current name is the pool key, so code that renames a pooled object changes
    // where it is returned.
    engine::Require<buffPool>(*gm.EnemyAll, "enemy holder").ReturnToPool(object, object.name);
}

void PlayPickupSound(const engine::GameObject& object) {
    GameManager& gm = GameManager::GetInstance();
    if (object.CompareTag(battle::MaxPickupTag)) gm.PlayMaxSound();
    else if (object.CompareTag(battle::LevelUpTag)) gm.PlayDefbuffSound();
    else if (object.CompareTag(battle::HuifuPickupTag)) gm.PlayHuifuSound();
    else if (object.CompareTag(battle::HudunPickupTag)) gm.PlayHudunSound();
    else if (object.CompareTag(battle::TuchuPickupTag)) gm.PlayTuchuSound();
}

}  // namespace game
