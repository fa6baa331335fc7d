#include "game/planes/caijueControl.h"

#include "game/battle/PoolMembers.h"
#include "game/planes/Texts.h"
#include "game/planes/cjB1.h"
#include "game/planes/cjB2.h"

namespace game {

namespace {
KeyedPool* CaijuePool() { return caijuePool::Instance(); }
}  // namespace

caijueControl::caijueControl()
    : PlaneHull(HullVariant{.pool = &CaijuePool, .strip = HullVariant::Strip<cjB1, cjB2>()}) {
    AddCountdown(1, FireCountdown1, 0.6f, [this] { Cen(); });
    AddCountdown(2, FireCountdown2, 0.5f, [this] { Cen(); });
    AddCountdown(3, FireCountdown3, 0.4f, [this] { Cen(); });
    AddCountdown(4, FireCountdown4, 0.3f, [this] { Cen(); });
    AddCountdown(5, FireCountdown5, 0.15f, [this] { Cen(); });
}

void caijueControl::Cen() {
    switch (FireLevel) {
        case 1: return B21();
        case 2: return B22();
        case 3: return B23();
        case 4: return B24();
        case 5: return B25();
        default: return;
    }
}

void caijueControl::Fire(std::string_view key) {
    Volley([&] { Shoot<cjB1>(key, transform().position(), 0); });
}

void caijueControl::B21() { Fire(planes::SalvoKey1); }
void caijueControl::B22() { Fire(planes::SalvoKey2); }
void caijueControl::B23() { Fire(planes::SalvoKey3); }
void caijueControl::B24() { Fire(planes::SalvoKey4); }
void caijueControl::B25() { Fire(planes::SalvoKey5); }

}  // namespace game
