#pragma once

#include "engine/core/GameObject.h"
#include "game/modules/PlainShot.h"
#include "game/modules/SplitShot.h"
#include "game/modules/SplitShotFragment.h"
#include "game/planes/HullVariant.h"

namespace game {

// Gives a copy of sljxPool its role afresh: the ring may hand out an object still in flight in
// any of the three, so all three go before the wanted one is added.
template <class Role>
Role& BecomeSplitRole(engine::GameObject& copy) {
    HullVariant::StripAll<SplitShot>(copy);
    HullVariant::StripAll<SplitShotFragment>(copy);
    HullVariant::StripAll<PlainShot>(copy);
    return copy.AddComponent<Role>();
}

}  // namespace game
