#pragma once

#include "game/planes/ShotMember.h"

namespace game {

// The straight-flying player shots. yunmengB1, which also spawns a hit effect, has its own class.
using mojianB1 = ShotMember<ShotRow<"mojianB1", ShotProfile{.speed = 10}>>;
using mojianB2 = ShotMember<ShotRow<"mojianB2", ShotProfile{.speed = 10}>>;
using mojianB3 = ShotMember<ShotRow<"mojianB3", ShotProfile{.speed = 11, .piercing = true}>>;
using cyyl5B1 = ShotMember<ShotRow<"cyyl5B1", ShotProfile{.speed = 9, .triggerAtStart = true}>>;
using cyyl5B2 = ShotMember<ShotRow<"cyyl5B2", ShotProfile{.speed = 10, .triggerAtStart = true}>>;
using huolongB1 = ShotMember<ShotRow<"huolongB1", ShotProfile{.speed = 10, .piercing = true, .triggerAtStart = true}>>;
using zyhjb1 = ShotMember<ShotRow<"zyhjb1", ShotProfile{.speed = 9, .piercing = true}>>;
using zyhjb2 = ShotMember<ShotRow<"zyhjb2", ShotProfile{.speed = 11, .piercing = true}>>;
using zyhjb3 = ShotMember<ShotRow<"zyhjb3", ShotProfile{.speed = 13, .piercing = true}>>;
using zyhjb4 = ShotMember<ShotRow<"zyhjb4", ShotProfile{.speed = 15, .piercing = true}>>;
using StraightBullet = ShotMember<ShotRow<"StraightBullet", ShotProfile{.speed = 5}>>;
using PiercingBullet = ShotMember<ShotRow<"PiercingBullet", ShotProfile{.speed = 18, .piercing = true}>>;
using PiercingBulletFast = ShotMember<ShotRow<"PiercingBulletFast", ShotProfile{.speed = 21, .piercing = true}>>;
using StraightBulletMedium = ShotMember<ShotRow<"StraightBulletMedium", ShotProfile{.speed = 10}>>;

}  // namespace game
