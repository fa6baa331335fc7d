/*
 * Picks one of three hit effects from a counter on the shared board and a random draw, then spawns
 * it from the caller's pool.
 */
#include "game/planes/CaijueHitEffect.h"

#include <string>

#include "engine/core/Random.h"
#include "game/battle/InfoManage.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr int kChancesBeforeCharge = 10;

void Spawn(KeyedPool& pool, std::string_view key, engine::Vector3 at) {
    if (!pool.SpawnFromPool(key, at, 0)) throw engine::MissingObject("no hit effect '" + std::string(key) + "'");
}
}  // namespace

void CaijueHitEffect(KeyedPool& pool, const engine::GameObject& enemy, const engine::Transform& shot,
                     CaijueHitRule rule) {
    InfoManage& info = InfoManage::GetInfo();
    // Tested before the draw, so the charged effect needs no luck. At a count of 10 a hit still
    // draws; at 11 it is charged and the count restarts at 0.
    if (info.caijue > kChancesBeforeCharge) {
        info.caijue = 0;
        Spawn(pool, planes::ChargedHitEffectKey, enemy.transform().position());
        return;
    }
    if (engine::Random::value() > rule.chanceThreshold) {
        ++info.caijue;
        Spawn(pool, planes::ChanceHitEffectKey, enemy.transform().position());
        return;
    }
    const engine::Vector3 at = shot.position();
    Spawn(pool, planes::PlainHitEffectKey, {at.x, at.y + rule.plainRise, at.z});
}

}  // namespace game
