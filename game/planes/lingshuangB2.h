/*
 * Tunes SheddingShot for full power: the first shed comes at 0.55, later ones at intervals between
 * 0.25 and 0.35, closer together than in lingshuangB1.
 */
#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/SheddingShot.h"
#include "game/planes/Texts.h"

namespace game {

// The shot of lingshuangControl at full power.
class lingshuangB2 final : public SheddingShot {
public:
    lingshuangB2()
        : SheddingShot({.key = planes::LingshuangMaxShotKey,
                        .firstShed = 0.55f,
                        .shortestInterval = 0.25f,
                        .longestInterval = 0.35f}) {}

    static void Reflect(engine::Reflection<lingshuangB2>& r) { r.base<SheddingShot>(); }
};

}  // namespace game
