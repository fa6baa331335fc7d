/*
 * Tunes SheddingShot for the lower levels: the first shed comes at 0.65, later ones at intervals
 * between 0.30 and 0.50, slower than in lingshuangB2.
 */
#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/SheddingShot.h"
#include "game/planes/Texts.h"

namespace game {

// The shot of lingshuangControl at levels 1 to 4.
class lingshuangB1 final : public SheddingShot {
public:
    lingshuangB1()
        : SheddingShot({.key = planes::LingshuangShotKey,
                        .firstShed = 0.65f,
                        .shortestInterval = 0.30f,
                        .longestInterval = 0.50f}) {}

    static void Reflect(engine::Reflection<lingshuangB1>& r) { r.base<SheddingShot>(); }
};

}  // namespace game
