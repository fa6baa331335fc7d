/*
 * Fires single missiles and checks their acceleration, their hit effect and their removal.
 * FirstMissile supplies the shot for a level, and the tests step it frame by frame or put an enemy
 * in its way. Since moves its watch forward, so a second read of a key reports only what was
 * handed out after the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WeaponRig.h"
#include "game/modules/jzrm5Control.h"
#include "game/modules/jzrmB1.h"

using namespace game;

namespace {

struct Missiles : WeaponTest {
    jzrm5Control* m = nullptr;
    Missiles() { m = &Equip<jzrm5Control>("part_jzrm5", "jzrm5Pool"); }
    engine::GameObject& FirstMissile(int level) {
        auto shots = FireFor(level, modules::JzrmMissileKeys[std::size_t(level - 1)]);
        EXPECT_EQ(shots.size(), 1u);
        // EXPECT_EQ does not end the function, so at() is what stops the test on an empty result,
        // by throwing.
        return *shots.at(0);
    }
};

// 20 moving steps: ttt 1 + 20 × 0.02 for the level-5 missile, 1 + 20 × 0.003 for the others.
TEST_F(Missiles, TheMissileRampsFromFiveUnitsASecondByItsLevel) {
    for (auto [level, ttt] : {std::pair{5, 1.4f}, std::pair{1, 1.06f}}) {
        engine::GameObject& shot = FirstMissile(level);
        auto& missile = *shot.GetComponent<jzrmB1>();
        Step(20);  // settimeOut's frame, then 19 moving steps
        const float before = shot.transform().position().y;
        Step();
        EXPECT_NEAR(missile.ttt, ttt, 1e-5f) << "level " << level;
        // The distance matches ttt as read after the step, so the ramp is raised before the move:
        // at level 5 the last step covers 5 × 1.4 × 0.02 = 0.14.
        EXPECT_NEAR(shot.transform().position().y - before, 5 * missile.ttt * 0.02f, 1e-5f);
        Step(150);
    }
}

TEST_F(Missiles, TheFirstEnemyGetsTheHitEffectOfTheMissilesLevelNearItAndTheMissileGoes) {
    for (int level : {2, 5}) {
        engine::GameObject& shot = FirstMissile(level);
        const engine::Vector3 at = shot.transform().position() + engine::Vector3{0, 0.6f, 0};
        engine::GameObject& enemy = Enemy(at);
        Watch w = Mark(*pool);
        // After settimeOut's frame, 11 moving steps of at least 0.1 units remain, well over the
        // 0.6 to the enemy.
        Step(12);
        EXPECT_FALSE(shot.activeSelf());
        const auto fx = Since(w, modules::JzrmHitKeys[std::size_t(level - 1)]);
        ASSERT_EQ(fx.size(), 1u) << "level " << level;
        const engine::Vector3 p = fx[0]->transform().position();
        EXPECT_GE(p.x, at.x - 0.3f);
        EXPECT_LE(p.x, at.x + 0.3f);
        EXPECT_GE(p.y, at.y - 0.2f);
        EXPECT_LE(p.y, at.y + 0.1f);
        engine::Destroy(enemy);
        Step();
    }
}

TEST_F(Missiles, AMissileHitOnItsSpawnFrameOrUnderAnUnknownNameStillGoes) {
    Enemy({0, -2.7f, 0});  // on the muzzle: the contact comes before settimeOut has run
    Watch w = Mark(*pool);
    engine::GameObject& shot = FirstMissile(3);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(Since(w, modules::JzrmHitKeys[2]).size(), 1u);

    engine::GameObject& renamed = *pool->SpawnFromPool(modules::JzrmMissileKeys[0], {0, -2.7f, 0}, 0);
    // The name is changed before the behaviour is added, so the behaviour never sees a known one.
    renamed.name = "stray";
    renamed.AddComponent<jzrmB1>();
    Step();
    EXPECT_FALSE(renamed.activeSelf());
    for (auto key : modules::JzrmHitKeys) EXPECT_TRUE(Since(w, key).empty()) << key;
    EXPECT_EQ(LogLinesWith("Error in"), 0);
}

}  // namespace
