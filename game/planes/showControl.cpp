/*
 * Overrides how this plane gains levels and enters and leaves full power, and leaves the rest to
 * PlaneHull. The constructor registers no countdowns, so nothing here fires on a timer.
 */
#include "game/planes/showControl.h"

#include "game/battle/Texts.h"
#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"
#include "game/planes/yunmengB1.h"

namespace game {

namespace {
KeyedPool* ZhanjiPool() { return zhanjiPool::Instance(); }
constexpr int kMaxLevel = 5;
}  // namespace

showControl::showControl()
    : PlaneHull(HullVariant{.pool = &ZhanjiPool, .strip = HullVariant::Strip<yunmengB1>(), .keepsManager = false}) {}

// From level 3 the manager's LEVEL becomes 4; from level 4 or above the pickup starts full power
// instead. LevelCopy itself is not written here.
void showControl::PowerUp() {
    const int n = LevelCopy + 1;
    if (n < kMaxLevel) {
        Mgr().LEVEL = n;
        return;
    }
    MaxByPickup = true;
    // The full-power animation starts without the end trigger being cleared first.
    if (!Mgr().MAX) HITED->SetTrigger(battle::MaxLevelAnimTrigger);
    StartMax(false);
}

void showControl::EnterMaxMode() { StartMax(false); }

void showControl::EndMaxMode() {
    // A call at any level other than 5 changes nothing.
    if (LevelCopy == kMaxLevel) LeaveMax();
}

void showControl::Fire(std::string_view key) {
    Volley([&] { Shoot<yunmengB1>(key, transform().position(), 0); });
}

void showControl::B21() { Fire(planes::ZhanjiShotKey1); }
void showControl::B22() { Fire(planes::ZhanjiShotKey2); }
void showControl::B23() { Fire(planes::ZhanjiShotKey3); }
void showControl::B24() { Fire(planes::ZhanjiShotKey4); }
void showControl::B25() { Fire(planes::ZhanjiShotKey5); }

}  // namespace game
