/*
 * Holds the shot still until the settimeOut call queued by Start sets go; each later physics step
 * raises ttt first and then moves by it.
 */
#include "game/modules/RampShot.h"

#include "engine/core/GameObject.h"
#include "game/modules/Texts.h"

namespace game {

void RampShot::Start() {
    suaijian = 1;
    CancelInvoke();
    Invoke(modules::SettimeOutMethod, 0);
    MakeTriggerBody();
}

void RampShot::FixedUpdate() {
    if (go) {
        ttt += gameObject().name == profile_.fastKey ? profile_.fastRaise : profile_.raise;
        Advance(kBaseSpeed * ttt * suaijian);
    }
    if (go2) go2 = false;
}

void RampShot::settimeOut() {
    go = true;
    go2 = true;
}

}  // namespace game
