/*
 * Sets up a plane that fires single yunmengB1 shots from zhanjiPool. The five keys match the five
 * intervals by position, from 0.2 at level 1 to 0.08 at level 5.
 */
#include "game/planes/lttj5Control.h"

#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
KeyedPool* ZhanjiPool() { return zhanjiPool::Instance(); }
}  // namespace

lttj5Control::lttj5Control()
    : OneShotPlane(HullVariant{.pool = &ZhanjiPool, .strip = HullVariant::Strip<yunmengB1>()},
                   {planes::ZhanjiShotKey1, planes::ZhanjiShotKey2, planes::ZhanjiShotKey3, planes::ZhanjiShotKey4,
                    planes::ZhanjiShotKey5},
                   {0.2f, 0.17f, 0.15f, 0.13f, 0.08f}) {}

}  // namespace game
