/*
 * Runs one scenario on several planes, each with its own pool, to show that they share the hull's
 * rules for health, hits and full power. The table holds what may differ: the starting health and
 * whether the end of full power is logged.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"

using namespace game;

namespace {

// The hull as each of these planes carries it: its health, and whether the end of full power is
// logged.
struct Variant {
    const char* plane;
    const char* pool;
    int hp;
    bool logsMaxEnd;
};

std::ostream& operator<<(std::ostream& os, const Variant& v) { return os << v.plane; }

class HullVariants : public PlaneWithPool, public ::testing::WithParamInterface<Variant> {
public:
    HullVariants() : PlaneWithPool(GetParam().plane, GetParam().pool) {}
};

TEST_P(HullVariants, HealthHitsAndFullPowerWorkAsOnEveryHull) {
    const Variant v = GetParam();
    EXPECT_EQ(gm->HP, v.hp);
    Battle(3, true);
    Touch(battle::EnemyBulletTag, 7);
    EXPECT_EQ(gm->LEVEL, 2);
    EXPECT_TRUE(hull->hitFlash());
    Step(50);
    EXPECT_FALSE(hull->hitFlash());
    // The hit left level 2, so two pickups lead to 3 and 4, and the third starts full power.
    Touch(battle::LevelUpTag);
    Touch(battle::LevelUpTag);
    Step();
    Touch(battle::LevelUpTag);
    ASSERT_TRUE(gm->MAX);
    Step(301);
    EXPECT_FALSE(gm->MAX);
    // The earlier hit came before full power and is not counted, so the fall is to 4 and not 3.
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_EQ(LogLinesWith(planes::MaxEndLog), v.logsMaxEnd ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Planes, HullVariants,
                         ::testing::Values(Variant{"plane_zclm5", "zclm5Pool", 1100, false},
                                           Variant{"plane_caijue", "caijuePool", 1000, false},
                                           Variant{"plane_lingshuang", "lingshuangPool", 1000, true},
                                           Variant{"plane_mydy5", "mydy5Pool", 1000, false}));

}  // namespace
