#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/Registry.h"
#include "game/planes/ShotMember.h"
#include "game/planes/SparkShot.h"

namespace game {

// One row of the spark shots' table: the class name in data, its speed and its chances.
template <ShotName Name, float Speed, SparkChance Chance>
struct SparkRow {
    static constexpr std::string_view name = Name.view();
    static constexpr float speed = Speed;
    static constexpr SparkChance chance = Chance;
};

// One spark shot class of the table.
template <class Row>
class SparkMember final : public SparkShot {
public:
    SparkMember() : SparkShot(Row::speed, Row::chance) {}

    static void Reflect(engine::Reflection<SparkMember>& r) { r.template base<SparkShot>(); }
    static void Register(engine::Registry& registry) { registry.Add<SparkMember>(std::string(Row::name)); }
};

using wxlyB1 = SparkMember<SparkRow<"wxlyB1", 8.0f, SparkChance{}>>;
using wxlyB2 = SparkMember<SparkRow<"wxlyB2", 10.0f, SparkChance{}>>;
using PiercingSparkBullet = SparkMember<SparkRow<"PiercingSparkBullet", 11.0f, SparkChance{}>>;
using PiercingSparkBulletFast = SparkMember<SparkRow<"PiercingSparkBulletFast", 12.0f, SparkChance{.atMax = 0.9f}>>;
using PiercingSparkBulletFastest = SparkMember<SparkRow<"PiercingSparkBulletFastest", 14.0f, SparkChance{}>>;

}  // namespace game
