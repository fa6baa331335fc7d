/*
 * Adds the module's hit points to the battle manager, moves it onto the player if set to, then
 * runs the subclass hook and schedules initAll; ShieldBandOf separately turns a level into its
 * band values.
 */
#include "game/modules/ShieldModule.h"

#include "engine/core/GameObject.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/modules/Texts.h"

namespace game {

namespace {
constexpr float kInitAllDelay = 2;
}  // namespace

void ShieldModule::Start() {
    manager_ = &GameManager::GetInstance();
    manager_->AddMaxHp(HP);
    if (setup_.followsPlayer)
        RunQuietly([&] {
            // No player hit box: the module stays where it was made.
            engine::GameObject* player = engine::GameObject::FindWithTag(battle::PlayerTag);
            if (player) transform().SetPosition(player->transform().position());
        });
    OnStarted();
    if (setup_.initAll) Invoke(modules::InitAllMethod, kInitAllDelay);
}

GameManager& ShieldModule::Mgr() const {
    if (!manager_) throw engine::MissingObject("shield module without a battle manager");
    return *manager_;
}

ShieldBand ShieldBandOf(float level) {
    // Fractions never reach the next band: 79.9 becomes 79 and stays in the 60 band. The formulas
    // still use the full level, so 60 gives 2 charges, heal about 0.613 and chance about 0.367.
    const int band = int(level);  // truncated toward zero
    const float chance = level / 900 + 0.3f;
    if (band > 90) return {1, level / 900 + 0.15f, chance};
    if (band >= 80) return {3, level / 180 + 0.30f, chance};
    if (band >= 60) return {2, level / 180 + 0.28f, chance};
    return {1, level / 180 + 0.25f, chance};
}

}  // namespace game
