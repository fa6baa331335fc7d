/*
 * Keeps the manager's bubble count and its WD flag in step with this bubble: Start adds one, and
 * die or OnDestroy gives it back. The end of the lifetime only fires a trigger; die is what
 * returns the object to the pool.
 */
#include "game/battle/hudun.h"

#include <vector>

#include "engine/core/World.h"
#include "game/battle/BuffPoolReturn.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/battle/Widgets.h"

namespace game {

using engine::GameObject;

void hudun::Start() {
    GameManager& gm = GameManager::GetInstance();
    manager_ = &gm;
    lifetime = 5;
    gm.hudunNumber += 1;
    gm.WD = true;
    counted_ = true;
    FireTrigger(gameObject(), battle::BubbleShowTrigger);
}

void hudun::FixedUpdate() {
    // Time runs only while FIRE is set, so 5 seconds means about 250 firing steps.
    if (!ticking || !manager_->FIRE) return;
    lifetime -= 0.02f;
    if (lifetime <= 0) {
        ticking = false;
        huishou();
    }
}

void hudun::huishou() { FireTrigger(gameObject(), battle::BubbleEndTrigger); }

void hudun::GiveBackCount() {
    // die and OnDestroy can both get here for one bubble; the flag lets only the first lower the
    // count.
    if (!counted_) return;
    counted_ = false;
    GameManager* gm = manager_.get();
    if (!gm) return;
    gm->hudunNumber -= 1;
    if (gm->hudunNumber <= 0) {
        gm->hudunNumber = 0;
        gm->WD = false;
    }
}

void hudun::die() {
    GiveBackCount();
    ReturnToBuffPool(gameObject());
}

void hudun::OnDestroy() { GiveBackCount(); }

void hudun::clearBullet() {
    GameManager& gm = GameManager::GetInstance();
    engine::World& world = engine::World::Current();
    std::vector<engine::ObjectRef<GameObject>> bullets;
    for (GameObject* b : world.FindAllWithTag(battle::EnemyBulletTag)) bullets.emplace_back(b);
    for (auto& ref : bullets) {
        // Each bullet has its own guard, so one that fails does not keep the rest from being
        // cleared.
        world.Guard(this, "clearBullet", [&] {
            GameObject& bullet = *ref;
            if (bullet.name == battle::ClearExemptName) return;
            engine::Vector3 at = bullet.transform().position();
            gm.SpawnSmallGemRising(at);
            gm.DissolveBullet(bullet, at);
            bullet.SetActive(false);
        });
    }
}

}  // namespace game
