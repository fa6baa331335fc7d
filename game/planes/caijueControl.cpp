/*
 * Sets up a plane that fires cjB1 salvos from caijuePool. Keys and firing intervals pair up by
 * position: the first key goes with 0.6, the fifth with 0.15.
 */
#include "game/planes/caijueControl.h"

#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"
#include "game/planes/cjB2.h"

namespace game {

namespace {
KeyedPool* CaijuePool() { return caijuePool::Instance(); }
}  // namespace

caijueControl::caijueControl()
    : OneShotPlane(HullVariant{.pool = &CaijuePool, .strip = HullVariant::Strip<cjB1, cjB2>()},
                   {planes::SalvoKey1, planes::SalvoKey2, planes::SalvoKey3, planes::SalvoKey4, planes::SalvoKey5},
                   {0.6f, 0.5f, 0.4f, 0.3f, 0.15f}) {}

}  // namespace game
