/*
 * Checks how the plane_mzhd5 plane fires its bursts and how a shot changes from being carried to
 * flying alone. Battle sets the level, and NextVolley runs on to the next shots, which begin as
 * children of the plane. After 30 steps huandieB1 detaches its shot, which then flies faster and
 * ends at the boundary. The last test follows a burst across the end of full power, so it tracks
 * the key and the level separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/huandieB1.h"

using namespace game;

namespace {

// Looked up with level - 1; the last key belongs to full power.
constexpr std::string_view kKeys[] = {planes::MzhdShotKey1, planes::MzhdShotKey2, planes::MzhdShotKey3,
                                      planes::MzhdShotKey4, planes::MzhdShotKey5};

struct Mzhd5 : PlaneWithPool {
    Mzhd5() : PlaneWithPool("plane_mzhd5", "mzhd5Pool") {}
    engine::Vector3 Muzzle() const { return plane->transform().GetChild(0).position(); }
};

class Mzhd5Levels : public Mzhd5, public ::testing::WithParamInterface<int> {};

TEST_P(Mzhd5Levels, EachShotOfABurstStartsAtTheFirePointHeldByThePlane) {
    const int level = GetParam();
    Battle(level, true, level == 5);
    // Full power fires five shots in a burst and the lower levels three; the loop stays within one
    // burst.
    const int burst = level == 5 ? 5 : 3;
    for (int i = 0; i < burst; ++i) {
        const engine::Vector3 muzzle = Muzzle();
        const auto [steps, shots] = NextVolley(30);
        ASSERT_EQ(shots.size(), 1u) << i;
        const FiredShot& s = shots[0];
        EXPECT_EQ(s.key, kKeys[level - 1]);
        EXPECT_NEAR(s.x(), muzzle.x, 1e-5);
        EXPECT_NEAR(s.y(), muzzle.y, 1e-5);
        EXPECT_EQ(s.angle(), 0);
        // The parent is the plane itself and not the fire point, although the shot starts at the
        // latter's position.
        EXPECT_EQ(s.object->transform().parent(), &plane->transform());
        EXPECT_EQ(s.object->GetComponents<huandieB1>().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Mzhd5Levels, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(Mzhd5, AShotCreepsWithThePlaneForSixTenthsOfASecondThenFliesOnAlone) {
    Battle(1, true);
    const auto [steps, shots] = NextVolley(10);
    ASSERT_EQ(shots.size(), 1u);
    engine::GameObject& shot = *shots[0].object;
    const engine::Vector3 start = shot.transform().position();
    // Ten steps are 0.2 s, so the shot climbs 1.2 * 0.2 = 0.24 units.
    Step(10);  // 1.2 units/s
    EXPECT_NEAR(shot.transform().position().y, start.y + 0.24f, 1e-4);
    // Moving the plane sideways tells carrying from flying, as the shot's own motion is along y.
    plane->transform().SetPosition({1, -3, 0});
    Step();
    EXPECT_NEAR(shot.transform().position().x, 1, 1e-5) << "carried along";
    EXPECT_FALSE(shot.GetComponent<huandieB1>()->Detached);
    // 10 + 1 + 19 = 30 steps, which is 0.6 s.
    Step(19);  // 30 steps after the shot: detached
    EXPECT_TRUE(shot.GetComponent<huandieB1>()->Detached);
    EXPECT_EQ(shot.transform().parent(), nullptr);
    const engine::Vector3 free = shot.transform().position();
    plane->transform().SetPosition({-1, -3, 0});
    // Five steps are 0.1 s, hence 1.2 units at the higher speed. The plane has jumped to x = -1,
    // but the shot must keep x = 1.
    Step(5);  // 12 units/s
    EXPECT_NEAR(shot.transform().position().x, 1, 1e-5) << "no longer carried";
    EXPECT_NEAR(shot.transform().position().y, free.y + 1.2f, 1e-3);
}

TEST_F(Mzhd5, ADetachedShotFliesThroughEnemiesUntilTheBoundary) {
    Battle(1, true);
    const auto [steps, shots] = NextVolley(10);
    ASSERT_EQ(shots.size(), 1u);
    engine::GameObject& shot = *shots[0].object;
    Touching(battle::EnemyTag, {0, 0, 0});
    Touching(battle::EnemyTag, {0, 2, 0});
    // The first 30 steps are the carried phase; the other 20 cover 12 * 0.4 = 4.8 units, enough to
    // pass the enemy at y = 2.
    Step(30 + 20);  // past both enemies
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_GT(shot.transform().position().y, 2.5f);
    Step(30);
    EXPECT_FALSE(shot.activeSelf()) << "released at the boundary";
}

TEST_F(Mzhd5, ABurstStartedJustBeforeFullPowerEndsFinishesWithFullPowerShots) {
    Battle(4, true);
    NextVolley(10);
    Step(20);  // the level-4 burst is done and its countdown far from its end
    // Discards the level-4 shots already fired, so that the loop below collects new ones.
    Fired();
    // Must be set before the pickup is touched, since that starts full power. 0.3 s is 15 steps,
    // while the burst's shots leave on steps 5 to 25.
    hull->MaxTime = 0.3f;  // full power ends inside its first burst
    Touch(battle::MaxPickupTag);
    ASSERT_TRUE(gm->MAX);
    std::vector<std::pair<int, std::string>> got;
    std::vector<int> levels;
    for (int i = 1; i <= 30; ++i) {
        Step();
        for (const FiredShot& s : Fired()) {
            got.push_back({i, s.key});
            // Read after the step, so it is the level at the moment the shot left.
            levels.push_back(gm->LEVEL);
        }
    }
    EXPECT_FALSE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_EQ(LogLinesWith(planes::MaxEndLog), 1);
    const std::string k5(planes::MzhdShotKey5);
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{5, k5}, {10, k5}, {15, k5}, {20, k5}, {25, k5}}));
    // The shots on steps 20 and 25 leave at level 4 but still carry the full-power key, so a burst
    // keeps the key it began with.
    EXPECT_EQ(levels, (std::vector<int>{5, 5, 5, 4, 4})) << "the last two after the level dropped";
}

}  // namespace
