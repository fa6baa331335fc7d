/*
 * Passes the shot to MakeTriggerShot at start and ends it by switching its object off.
 */
#include "game/modules/zyzh5B1.h"

#include "engine/core/GameObject.h"
#include "game/modules/ModulePools.h"
#include "game/planes/ShotBody.h"

namespace game {

void zyzh5B1::Start() {
    pool_ = zyzh5Pool::Instance();
    MakeTriggerShot(*this, "emitter shot");
}

void zyzh5B1::die() { gameObject().SetActive(false); }

}  // namespace game
