// cjzy, one volley (the wall-bouncing pairs):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 the level's volley, then back to 0.6 s
//     (0.3 s at level 5).
//  2. `Volley`: four pairs of the level's key from muzzles 0 and 1, each `Refit<cjzyB1>`, turned
//     out by 12 + 8 x k degrees (left) and the mirror (right).
//  3. `cjzyB1` (cjzyB1.cpp): 8 units/s up; a side wall turns it 95 degrees back in; an enemy or the
//     boundary hands it back (`huishou`).
#include "game/modules/cjzyControl.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/cjzyB1.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 5> kKeys{modules::CjzyShotKey1, modules::CjzyShotKey2, modules::CjzyShotKey3,
                                                modules::CjzyShotKey4, modules::CjzyShotKey5};
constexpr float kFirstTurn = 12;
constexpr float kSpread = 8;
constexpr int kPairs = 4;
}  // namespace

cjzyControl::cjzyControl()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(cjzyPool::Instance()); }, .muzzles = {{.count = 2}}}) {
    UseLevelsOf<cjzyControl>();
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        SetLevel(int(i) + 1, TimingAt(int(i) + 1), [this, i] {
            CurrentKey = kKeys[i];
            Volley();
        });
}

void cjzyControl::Volley() {
    Guarded([&] {
        for (int k = 1; k <= kPairs; ++k) {
            engine::GameObject& left = Take(CurrentKey, Muzzle(0).position());
            engine::GameObject& right = Take(CurrentKey, Muzzle(1).position());
            Refit<cjzyB1>(left);
            Refit<cjzyB1>(right);
            const float spread = kFirstTurn + kSpread * float(k);
            left.transform().Rotate(kFirstTurn);
            left.transform().Rotate(spread);
            right.transform().Rotate(-kFirstTurn);
            right.transform().Rotate(-spread);
        }
    });
}

}  // namespace game
