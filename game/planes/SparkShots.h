#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/Registry.h"
#include "game/planes/ShotMember.h"
#include "game/planes/SparkShot.h"

namespace game {

// One row of the spark shots' table: the class name in data, its speed and its chances. Speed
// and chances travel as one value: a float template argument of its own is beyond clang 14,
// which builds the fuzz targets.
struct SparkSpec {
    float speed = 0;
    SparkChance chance{};
};

template <ShotName Name, SparkSpec Spec>
struct SparkRow {
    static constexpr std::string_view name = Name.view();
    static constexpr float speed = Spec.speed;
    static constexpr SparkChance chance = Spec.chance;
};

// One spark shot class of the table.
template <class Row>
class SparkMember final : public SparkShot {
public:
    SparkMember() : SparkShot(Row::speed, Row::chance) {}

    static void Reflect(engine::Reflection<SparkMember>& r) { r.template base<SparkShot>(); }
    static void Register(engine::Registry& registry) { registry.Add<SparkMember>(std::string(Row::name)); }
};

using wxlyB1 = SparkMember<SparkRow<"wxlyB1", SparkSpec{.speed = 8.0f}>>;
using wxlyB2 = SparkMember<SparkRow<"wxlyB2", SparkSpec{.speed = 10.0f}>>;
using PiercingSparkBullet = SparkMember<SparkRow<"PiercingSparkBullet", SparkSpec{.speed = 11.0f}>>;
using PiercingSparkBulletFast =
    SparkMember<SparkRow<"PiercingSparkBulletFast", SparkSpec{.speed = 12.0f, .chance = SparkChance{.atMax = 0.9f}}>>;
using PiercingSparkBulletFastest = SparkMember<SparkRow<"PiercingSparkBulletFastest", SparkSpec{.speed = 14.0f}>>;

}  // namespace game
