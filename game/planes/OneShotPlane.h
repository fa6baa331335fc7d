#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "game/planes/PlaneHull.h"

namespace game {

// A plane whose volley at every power level is one `Shot` from the plane's own position,
// pointing straight up; each level has its own pool key and period.
template <class Shot>
class OneShotPlane : public PlaneHull {
public:
    using Levels = std::array<float, 5>;
    using Keys = std::array<std::string_view, 5>;

    void Cen() override {
        switch (FireLevel) {
            case 1: return B21();
            case 2: return B22();
            case 3: return B23();
            case 4: return B24();
            case 5: return B25();
            default: return;
        }
    }
    // The volleys of levels 1 to 5.
    void B21() { Fire(0); }
    void B22() { Fire(1); }
    void B23() { Fire(2); }
    void B24() { Fire(3); }
    void B25() { Fire(4); }

protected:
    OneShotPlane(HullVariant variant, Keys keys, Levels periods) : PlaneHull(std::move(variant)), keys_(keys) {
        const std::array<float*, 5> countdowns{&FireCountdown1, &FireCountdown2, &FireCountdown3, &FireCountdown4,
                                               &FireCountdown5};
        for (std::size_t i = 0; i < countdowns.size(); ++i)
            AddCountdown(int(i) + 1, *countdowns[i], periods[i], [this] { Cen(); });
    }

private:
    void Fire(std::size_t level) {
        Volley([&] { Shoot<Shot>(keys_[level], transform().position(), 0); });
    }

    Keys keys_;
};

}  // namespace game
