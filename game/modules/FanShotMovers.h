#pragma once

#include "game/modules/FanShotMover.h"

namespace game {

// The eleven places of hqss5's fan, in spawn order: straight up first, then the pairs outwards.
using FanShotMoverUp = FanShotMember<FanRow<"FanShotMoverUp", FanDrift{.ver = 0.4f, .ho = 0, .jiange = 9, .fast = 12}>>;
using FanShotMoverL1 =
    FanShotMember<FanRow<"FanShotMoverL1", FanDrift{.ver = 0.5f, .ho = -0.7f, .jiange = 14, .fast = 12.5f}>>;
using FanShotMoverR1 =
    FanShotMember<FanRow<"FanShotMoverR1", FanDrift{.ver = 0.5f, .ho = 0.7f, .jiange = 14, .fast = 12.5f}>>;
using FanShotMoverL2 =
    FanShotMember<FanRow<"FanShotMoverL2", FanDrift{.ver = 0.3f, .ho = -0.9f, .jiange = 18, .fast = 13.3f}>>;
using FanShotMoverR2 =
    FanShotMember<FanRow<"FanShotMoverR2", FanDrift{.ver = 0.3f, .ho = 0.9f, .jiange = 18, .fast = 13.3f}>>;
using FanShotMoverL3 =
    FanShotMember<FanRow<"FanShotMoverL3", FanDrift{.ver = 0, .ho = -1.2f, .jiange = 22, .fast = 14}>>;
using FanShotMoverR3 =
    FanShotMember<FanRow<"FanShotMoverR3", FanDrift{.ver = 0, .ho = 1.2f, .jiange = 22, .fast = 14}>>;
using FanShotMoverL4 =
    FanShotMember<FanRow<"FanShotMoverL4", FanDrift{.ver = -0.2f, .ho = -0.8f, .jiange = 26, .fast = 14.8f}>>;
using FanShotMoverR4 =
    FanShotMember<FanRow<"FanShotMoverR4", FanDrift{.ver = -0.2f, .ho = 0.8f, .jiange = 26, .fast = 14.8f}>>;
using FanShotMoverL5 =
    FanShotMember<FanRow<"FanShotMoverL5", FanDrift{.ver = -0.3f, .ho = -0.25f, .jiange = 30, .fast = 16}>>;
using FanShotMoverR5 =
    FanShotMember<FanRow<"FanShotMoverR5", FanDrift{.ver = -0.3f, .ho = 0.25f, .jiange = 30, .fast = 16}>>;

}  // namespace game
