#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "game/battle/Texts.h"

namespace game {

// Who dealt a hit. The numbers are the ones the report's damage tally and the balance tables
// use; anything else in the game names the enumerator.
enum class DamageSource : int { None = 0, Plane = 1, ShieldPart = 2, SecondaryWeapon = 3, Wingman = 4, Flat = 5 };

inline constexpr std::array<DamageSource, 5> kDamageSources{DamageSource::Plane, DamageSource::ShieldPart,
                                                            DamageSource::SecondaryWeapon, DamageSource::Wingman,
                                                            DamageSource::Flat};

constexpr int NumberOf(DamageSource source) { return static_cast<int>(source); }

// The source a number stands for; None for a number outside 1 to 5.
constexpr DamageSource DamageSourceFrom(int number) {
    return number >= 1 && number <= 5 ? static_cast<DamageSource>(number) : DamageSource::None;
}

// A source against its number, for tables written in numbers.
constexpr bool operator==(DamageSource source, int number) { return NumberOf(source) == number; }

// The source a shot's tag stands for; None for anything that is not a player shot.
inline DamageSource DamageSourceOf(const engine::GameObject& shot) {
    if (shot.CompareTag(battle::PlaneShotTag)) return DamageSource::Plane;
    if (shot.CompareTag(battle::HuDunShotTag)) return DamageSource::ShieldPart;
    if (shot.CompareTag(battle::FuwuqiShotTag)) return DamageSource::SecondaryWeapon;
    if (shot.CompareTag(battle::LiaojiShotTag)) return DamageSource::Wingman;
    if (shot.CompareTag(battle::FlatShotTag)) return DamageSource::Flat;
    return DamageSource::None;
}

}  // namespace game
