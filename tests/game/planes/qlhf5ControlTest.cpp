#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/qlhf5Control.h"
#include "game/planes/qlhfB1.h"

using namespace game;

namespace {

struct Qlhf : PlaneWithPool {
    Qlhf() : PlaneWithPool("plane_qlhf5", "qlhfPool") {}
    // Fire point i: row 1 (the first child of Guns) 0 to 4, then row 2 0 to 4.
    engine::Transform& FirePoint(int i) const { return Child({0, i / 5, i % 5}); }
    // A shot copy of a key, flying from a point with qlhfB1 at a speed.
    engine::GameObject& Fired(std::string_view key, engine::Vector3 at, float speed) {
        engine::GameObject* shot = pool->SpawnFromPool(key, at, 0);
        shot->GetComponent<qlhfB1>()->ShotSpeed = speed;
        return *shot;
    }
};

struct Level {
    int level;
    std::string_view key;
    int periodSteps;
    std::array<float, 5> speeds;
};

class QlhfLevels : public Qlhf, public ::testing::WithParamInterface<Level> {};

TEST_P(QlhfLevels, TenUprightShotsFromBothRowsWithTheLevelsKeySpeedsAndPeriod) {
    const Level L = GetParam();
    Battle(L.level, true);
    const auto volleys = Taking(5 + 2 * L.periodSteps);
    ASSERT_EQ(volleys.size(), 3u);
    EXPECT_EQ(volleys[0].first, 5);  // 0.1 s of firing time
    EXPECT_EQ(volleys[1].first - volleys[0].first, L.periodSteps);
    EXPECT_EQ(volleys[2].first - volleys[1].first, L.periodSteps);
    const HandOuts& first = volleys[0].second;
    ASSERT_EQ(first.size(), 1u);
    const auto& shots = first.at(std::string(L.key));
    ASSERT_EQ(shots.size(), 10u);
    // The last volley has only just left: its shots are at most one step from their points.
    const auto& last = volleys[2].second.at(std::string(L.key));
    for (int i = 0; i < 10; ++i) {
        const engine::GameObject& shot = *last[std::size_t(i)];
        EXPECT_EQ(shot.transform().rotation(), 0) << i;
        ExpectLeftAlongHeading(shot, FirePoint(i).position(), L.speeds[std::size_t(i % 5)] * 0.02f);
        ASSERT_EQ(shot.GetComponents<qlhfB1>().size(), 1u);  // its own, kept: none added
        EXPECT_EQ(shot.GetComponent<qlhfB1>()->ShotSpeed, L.speeds[std::size_t(i % 5)]) << i;
    }
    EXPECT_EQ(hull->shotsAt(L.level), 30);
    EXPECT_EQ(static_cast<qlhf5Control*>(hull)->currentShotKey(), L.key);
}

INSTANTIATE_TEST_SUITE_P(Table, QlhfLevels,
                         ::testing::Values(Level{1, planes::QlhfShotKey1, 13, {9, 10.5f, 12, 10.5f, 9}},
                                           Level{2, planes::QlhfShotKey2, 11, {10.5f, 10.5f, 12, 10.5f, 9}},
                                           Level{3, planes::QlhfShotKey3, 10, {12, 10.5f, 12, 10.5f, 9}},
                                           Level{4, planes::QlhfShotKey4, 8, {13.5f, 10.5f, 12, 10.5f, 9}},
                                           Level{5, planes::QlhfShotKey5, 6, {16.5f, 13.5f, 15, 12, 10.5f}}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

TEST_F(Qlhf, ATurnedPlaneAndFirePointsStillFireStraightUpTheScreen) {
    plane->transform().SetRotation(30);
    FirePoint(2).SetLocalRotation(-50);
    Battle(1, true);
    const auto volleys = Taking(5);
    ASSERT_EQ(volleys.size(), 1u);
    for (engine::GameObject* shot : volleys[0].second.at(std::string(planes::QlhfShotKey1)))
        EXPECT_EQ(shot->transform().rotation(), 0);
    Step(10);
    const auto& shots = volleys[0].second.at(std::string(planes::QlhfShotKey1));
    EXPECT_NEAR(shots[2]->transform().position().x, FirePoint(2).position().x, 1e-4);
    EXPECT_GT(shots[2]->transform().position().y, FirePoint(2).position().y + 1);
}

TEST_F(Qlhf, ShotsFlyAtTheSpeedThePlaneWroteAndKeepTheirBehaviourAcrossUses) {
    e().Find("Boundary")->SetActive(false);
    Battle(1, true);
    const auto first = Taking(5);
    ASSERT_EQ(first.size(), 1u);
    // Fire point 2 of row 1 leads at 12 units/s.
    engine::GameObject& lead = *first[0].second.at(std::string(planes::QlhfShotKey1))[2];
    qlhfB1* own = lead.GetComponent<qlhfB1>();
    const float y = FirePoint(2).position().y;
    Step(10);
    const float climbed = lead.transform().position().y - y;
    EXPECT_GE(climbed, 12 * 0.2f - 1e-3);
    EXPECT_LE(climbed, 12 * 0.22f + 1e-3);
    // A full turn of the key later the same copy comes round with the same behaviour, and the
    // plane writes its speed again.
    own->ShotSpeed = 1;
    const int turn = int(pool->queues.at(std::string(planes::QlhfShotKey1)).copies.size() / 10);
    const auto later = Taking(13 * turn - 10);
    ASSERT_EQ(later.size(), std::size_t(turn));
    EXPECT_EQ(later.back().second.at(std::string(planes::QlhfShotKey1))[2], &lead);
    EXPECT_EQ(lead.GetComponent<qlhfB1>(), own);
    EXPECT_EQ(own->ShotSpeed, 12);
}

TEST_F(Qlhf, AShotPassesWhatItIgnoresAndEndsOnTheFirstEnemyWithAHitEffect) {
    engine::GameObject& shot = Fired(planes::QlhfShotKey3, {0.5f, 0, 0}, 10);
    auto* box = shot.GetComponent<engine::BoxCollider2D>();
    box->isTrigger = false;
    Step();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(shot.GetComponent<engine::Rigidbody2D>()->gravityScale, 0);
    engine::GameObject& ignored = Touching(battle::IgnoreTag, shot.transform().position());
    Step();
    EXPECT_TRUE(shot.activeSelf());
    engine::Destroy(ignored);
    Touching(battle::EnemyTag, shot.transform().position());
    Step();
    EXPECT_FALSE(shot.activeSelf());
    ASSERT_EQ(ActiveOf(planes::QlhfHitKey), 1);
    const engine::GameObject& effect = *pool->queues.at(std::string(planes::QlhfHitKey)).copies[0];
    EXPECT_NEAR(effect.transform().position().x, shot.transform().position().x, 1e-5);
    EXPECT_NEAR(effect.transform().position().y, shot.transform().position().y, 1e-5);
    EXPECT_EQ(effect.transform().position().z, -4);
    EXPECT_EQ(effect.transform().rotation(), 0);
    Step(15);  // its animation hands it back
    EXPECT_EQ(ActiveOf(planes::QlhfHitKey), 0);
}

// A volley fired into an enemy that sits on the fire points: its shots meet the enemy in the
// physics step of the volley's own step, before their Start, and still end on it with their
// effect and nothing swallowed. The enemy covers the plane as well: the plane is guarded, so only
// its shots meet it.
TEST_F(Qlhf, ShotsBornInsideAnEnemyHitItInTheirFirstStep) {
    engine::GameObject& enemy = Touching(battle::EnemyTag, FirePoint(2).position());
    enemy.GetComponent<engine::BoxCollider2D>()->size = {6, 3};
    gm->WD = true;
    Battle(3, true);
    Step(5);  // the first volley
    EXPECT_GT(ActiveOf(planes::QlhfHitKey), 0);
    EXPECT_TRUE(e().errorCounts().BySite().empty());
}

TEST_F(Qlhf, AShotLeavesThroughTheBoundaryWithoutAHitEffectAndEndsEvenWithoutOne) {
    engine::GameObject& out = Fired(planes::QlhfShotKey1, {0, 6.5f, 0}, 16.5f);
    Step(5);
    EXPECT_FALSE(out.activeSelf());
    EXPECT_EQ(ActiveOf(planes::QlhfHitKey), 0);
    pool->queues.erase(std::string(planes::QlhfHitKey));
    engine::GameObject& hit = Fired(planes::QlhfShotKey1, {0, 0, 0}, 9);
    Step();
    Touching(battle::EnemyTag, hit.transform().position());
    Step();
    EXPECT_FALSE(hit.activeSelf());
    EXPECT_EQ(UnknownKeyLines(planes::QlhfHitKey), 1);  // the pool's own line
}

TEST_F(Qlhf, AVolleyThatFailsStopsSilentlyAndTheCountdownGoesOn) {
    pool->queues.erase(std::string(planes::QlhfShotKey2));
    Battle(2, true);
    EXPECT_TRUE(Taking(5 + 11).empty());
    EXPECT_EQ(UnknownKeyLines(planes::QlhfShotKey2), 2);  // one pool line per volley: it stops at once
    EXPECT_EQ(hull->shots(), 0);
    // A template without qlhfB1: its copies are taken, the volley ends at the speeds.
    auto& q = pool->queues.at(std::string(planes::QlhfShotKey3));
    for (auto& copy : q.copies) engine::Destroy(*copy->GetComponent<qlhfB1>());
    Battle(3, true);
    const auto volleys = Taking(5 + 10);
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_EQ(Count(volleys[1].second), 10u);
    EXPECT_EQ(e().log().lines().size(), 2u);  // the two pool lines only
}

}  // namespace
