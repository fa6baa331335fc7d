#include "game/planes/lttj5Control.h"

#include "game/battle/PoolMembers.h"
#include "game/planes/Texts.h"
#include "game/planes/yunmengB1.h"

namespace game {

namespace {
KeyedPool* ZhanjiPool() { return zhanjiPool::Instance(); }
}  // namespace

lttj5Control::lttj5Control()
    : PlaneHull(HullVariant{.pool = &ZhanjiPool, .strip = HullVariant::Strip<yunmengB1>()}) {
    AddCountdown(1, FireCountdown1, 0.2f, [this] { Cen(); });
    AddCountdown(2, FireCountdown2, 0.17f, [this] { Cen(); });
    AddCountdown(3, FireCountdown3, 0.15f, [this] { Cen(); });
    AddCountdown(4, FireCountdown4, 0.13f, [this] { Cen(); });
    AddCountdown(5, FireCountdown5, 0.08f, [this] { Cen(); });
}

void lttj5Control::Cen() {
    switch (FireLevel) {
        case 1: return B21();
        case 2: return B22();
        case 3: return B23();
        case 4: return B24();
        case 5: return B25();
        default: return;
    }
}

void lttj5Control::Fire(std::string_view key) {
    Volley([&] { Shoot<yunmengB1>(key, transform().position(), 0); });
}

void lttj5Control::B21() { Fire(planes::ZhanjiShotKey1); }
void lttj5Control::B22() { Fire(planes::ZhanjiShotKey2); }
void lttj5Control::B23() { Fire(planes::ZhanjiShotKey3); }
void lttj5Control::B24() { Fire(planes::ZhanjiShotKey4); }
void lttj5Control::B25() { Fire(planes::ZhanjiShotKey5); }

}  // namespace game
