/*
 * Fires the attack trigger once when energy is full, then stays disarmed until End resets the
 * energy. Hit starts the repeating volleys and End cancels them, so each Hit needs an End.
 */
#include "game/battle/liziControl.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/GameManager.h"
#include "game/battle/Shoot.h"
#include "game/battle/Texts.h"
#include "game/battle/Widgets.h"

namespace game {

void liziControl::Start() { manager_ = &GameManager::GetInstance(); }

void liziControl::Update() { energyFull = manager_->EnergyFull; }

void liziControl::FixedUpdate() {
    if (energyFull && armed) {
        armed = false;
        FireTrigger(gameObject(), battle::SpecialAttackTrigger);
    }
}

// The first volley comes after 0.3 seconds, then 12.5 a second.
void liziControl::Hit() { InvokeRepeating("Cen", 0.3f, 0.08f); }

void liziControl::Cen() {
    // A volley that cannot fire is skipped; the next one tries again.
    try {
        Shoot* shoot = GetComponent<Shoot>();
        if (shoot) shoot->FireVolley();
    } catch (const std::exception&) {
        engine::Swallowed();
    }
}

void liziControl::End() {
    manager_->ResetEnergy();
    // Cleared here as well, or a fixed step before the next Update would see the old value and
    // trigger again.
    energyFull = false;
    CancelInvoke();
    armed = true;
}

void liziControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::EnemyTag)) manager_->enemyDie();
}

}  // namespace game
