#include "game/modules/yg5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ygyh5B1.h"

namespace game {

namespace {
constexpr std::array<WeaponModule::Timing, 5> kTimings{{{0.8f, 2.8f}, {0.6f, 2.6f}, {0.6f, 2.4f}, {0.4f, 2.0f},
                                                        {0.4f, 1.45f}}};
constexpr std::size_t kRow = 3;
constexpr std::size_t kMaxRow = 6;
}  // namespace

yg5Control::yg5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ygyh5Pool::Instance()); },
                    .muzzles = {{.count = int(kMaxRow)}}}) {
    for (int level = 1; level <= 4; ++level) SetLevel(level, kTimings[std::size_t(level - 1)], [this] { CDJGhit1(); });
    SetLevel(5, kTimings[4], [this] { CDJGhit2(); });
}

void yg5Control::CDJGhit1() { Row(modules::YgShotKey, kRow); }
void yg5Control::CDJGhit2() { Row(modules::YgMaxShotKey, kMaxRow); }

void yg5Control::Row(std::string_view key, std::size_t shots) {
    Guarded([&] {
        for (std::size_t i = 0; i < shots; ++i) {
            engine::GameObject& shot = Take(key, Muzzle(i).position());
            Refit<ygyh5B1>(shot);
            shot.transform().SetParent(&transform(), true);
        }
    });
}

}  // namespace game
