/*
 * Holds one boss's numbers for the shared frame as plain data: Reflect binds the members to their
 * data names, and Check enforces the ranges and the agreement between them. A default-constructed
 * profile does not pass Check, because a BarHp of 0 and an empty DamageFactor are both refused, so
 * those two need real values.
 */
#pragma once

#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// One boss's values in the shared boss frame.
struct BossFrameProfile {
    struct Crystals {
        int small = 0;
        int medium = 0;
        int large = 0;
        static void Reflect(engine::Reflection<Crystals>& r) {
            r.field("small", &Crystals::small).field("medium", &Crystals::medium).field("large", &Crystals::large);
        }
    };

    // Sets the length DamageFactor must have.
    int bars = 1;  // 1 or 2
    int BarHp = 0;
    // With bars at 2, {10, 5} passes Check and {10} does not; each entry lies from 0 to 10, where
    // 10 tenths is the whole.
    std::vector<int> DamageFactor;  // tenths, first bar then second
    bool vulnerableWhileDescending = false;
    float stopHeight = 2.5f;
    float arrivalDelay = 1;   // descent end to yanchiBianShen
    float startHitDelay = 3;  // arrival flag to StartHit
    bool transformTrigger = true;
    bool quietStart = false;  // the start leaves player fire and the boss bar alone
    // Must be strictly less than driftRight; the defaults, -1 and 1, satisfy this.
    float driftLeft = -1;
    float driftRight = 1;
    Crystals firstBar;
    Crystals lastBar;

    void Check(engine::LoadContext& ctx) const;

    static void Reflect(engine::Reflection<BossFrameProfile>& r) {
        r.field("bars", &BossFrameProfile::bars)
            .field("BarHp", &BossFrameProfile::BarHp)
            .field("DamageFactor", &BossFrameProfile::DamageFactor)
            .field("vulnerableWhileDescending", &BossFrameProfile::vulnerableWhileDescending)
            .field("stopHeight", &BossFrameProfile::stopHeight)
            .field("arrivalDelay", &BossFrameProfile::arrivalDelay)
            .field("startHitDelay", &BossFrameProfile::startHitDelay)
            .field("transformTrigger", &BossFrameProfile::transformTrigger)
            .field("quietStart", &BossFrameProfile::quietStart)
            .field("driftLeft", &BossFrameProfile::driftLeft)
            .field("driftRight", &BossFrameProfile::driftRight)
            .field("firstBar", &BossFrameProfile::firstBar)
            .field("lastBar", &BossFrameProfile::lastBar);
    }
};

}  // namespace game
