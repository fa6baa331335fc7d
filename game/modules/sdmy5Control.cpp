/*
 * Fires a ring of missiles from the module's own position when the level's countdown runs out.
 * `number` picks both the angles and the key, and it is read when a burst runs, so a repeat queued
 * by name uses the value of that later moment. A number without a burst fires nothing.
 */
#include "game/modules/sdmy5Control.h"

#include <array>
#include <cstddef>
#include <span>

#include "game/modules/ModulePools.h"
#include "game/modules/sdmy5B1.h"

namespace game {

namespace {

struct Burst {
    std::string_view key;
    std::span<const float> turns;
};
constexpr std::array<float, 3> kThree{0, 120, -120};
constexpr std::array<float, 4> kFour{0, 90, -90, 180};
// The gaps are 80 degrees on either side of 40 and -40 but 60 beside 180, and no missile goes at
// 0.
constexpr std::array<float, 5> kFive{40, -40, 180, -120, 120};
constexpr std::array<float, 6> kSix{30, 90, 150, -30, -90, -150};

// The burst of a salvo number (2 to 6); none for any other.
std::span<const float> TurnsOf(int number) {
    switch (number) {
        case 2: return kThree;
        case 3: return kFour;
        case 4: return kFive;
        case 5:
        case 6: return kSix;
        default: return {};
    }
}
}  // namespace

sdmy5Control::sdmy5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(sdmy5Pool::Instance()); }}) {
    UseLevelsOf<sdmy5Control>();
    SetLevels([this](int level) {
        CDJGhit1();
        for (float delay : LevelData(level).repeats) Invoke(modules::CDJGhit1Method, delay);
    });
}

void sdmy5Control::CDJGhit1() {
    Guarded([&] {
        const std::span<const float> turns = TurnsOf(number);
        const std::string_view key = number == 6 ? modules::SdmyMaxMissileKey : modules::SdmyMissileKey;
        const engine::Vector3 at = transform().position();
        // Sized by the longest table, so `i` stays in range for each burst.
        std::array<engine::GameObject*, kSix.size()> missiles{};
        for (std::size_t i = 0; i < turns.size(); ++i) missiles[i] = &Take(key, at);
        for (std::size_t i = 0; i < turns.size(); ++i) {
            Refit<sdmy5B1>(*missiles[i]);
            missiles[i]->transform().Rotate(turns[i]);
        }
    });
}

}  // namespace game
