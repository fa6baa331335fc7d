#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WeaponRig.h"
#include "game/modules/ModulePools.h"
#include "game/modules/blsd5B1.h"
#include "game/modules/blsd5Control.h"

using namespace game;

namespace {

struct FanBurst : WeaponTest {
    blsd5Control* m = nullptr;
    FanBurst() { m = &Equip<blsd5Control>("part_blsd5", "blsd5Pool"); }
};

// One level's volley: the fan's turns, and the frames after the volley at which the same fan
// comes again.
struct Volley {
    int level;
    std::vector<float> fan;
    std::vector<int> frames;
};
std::ostream& operator<<(std::ostream& os, const Volley& v) { return os << "level " << v.level; }

class Volleys : public FanBurst, public ::testing::WithParamInterface<Volley> {};

TEST_P(Volleys, EachLevelFiresItsFanNowAndAgainByName) {
    const Volley& v = GetParam();
    Watch w = Mark(*pool);
    Battle(v.level, true);
    std::vector<int> frames;
    for (const Arrival& a : Arrivals(w, modules::BlsdShotKey, 30)) {
        frames.push_back(a.frame);
        EXPECT_EQ(a.turns, v.fan) << "frame " << a.frame;
    }
    EXPECT_EQ(frames, v.frames);
    EXPECT_EQ(LogLinesWith(modules::BlsdPairLog), v.level == 1 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fans, Volleys,
                         ::testing::Values(Volley{1, {-4, 4}, {0, 6, 12}},  // 0.12 and 0.23 s
                                           Volley{2, {-7, 0, 7}, {0, 5, 10}},
                                           Volley{3, {-7.5f, -2.5f, 2.5f, 7.5f}, {0, 5, 10}},
                                           Volley{4, {-12, -6, 0, 6, 12}, {0, 5, 10}},
                                           Volley{5, {-12, -6, 0, 6, 12}, {0, 8, 15, 23}}));  // 0.15, 0.3, 0.45 s

TEST_F(FanBurst, PendingFansOfTheOldLevelStillFireAfterAChange) {
    Watch w = Mark(*pool);
    Battle(5, true);
    Step(5);
    ASSERT_EQ(Since(w, modules::BlsdShotKey).size(), 5u);
    gm->LEVEL = 1;
    Step(23);
    // Three more five-shot fans, and the level-1 volley's three two-shot fans once its countdown
    // has run down.
    EXPECT_EQ(Since(w, modules::BlsdShotKey).size(), 15u + 6u);
}

// The shot keeps the behaviour of its template: what it read when it first started (its pool)
// still serves a later use, although another pool has woken since.
TEST_F(FanBurst, AShotStartsOncePerComponentLifeAndLeavesItsImpactAtItsImpactPoint) {
    Watch w = Mark(*pool);
    Battle(1, true);
    Step(5);
    const auto shots = Since(w, modules::BlsdShotKey);
    ASSERT_EQ(shots.size(), 2u);
    engine::GameObject& shot = *shots[0];
    const blsd5B1* behaviour = shot.GetComponent<blsd5B1>();
    Battle(1, false);
    Step(80);  // every shot has reached the boundary
    ASSERT_FALSE(shot.activeSelf());
    KeyedPool& other = MakePool("blsd5Pool");
    ASSERT_EQ(blsd5Pool::Instance(), &other);
    // The ring comes round to the first copy again.
    engine::GameObject* again = nullptr;
    for (int i = 0; i < 40 && again != &shot; ++i) again = pool->SpawnFromPool(modules::BlsdShotKey, {1, 0, 0}, 30);
    ASSERT_EQ(again, &shot);
    for (const auto& copy : pool->queues.at(std::string(modules::BlsdShotKey)).copies)
        if (copy.get() != &shot) copy->SetActive(false);
    EXPECT_EQ(shot.GetComponent<blsd5B1>(), behaviour);
    Step();
    Watch impacts = Mark(*pool);
    Watch otherImpacts = Mark(other);
    const engine::Vector3 point = shot.transform().GetChild(0).position();
    Enemy(shot.transform().position() + engine::Vector3{0, 0.2f, 0});
    Step();
    EXPECT_FALSE(shot.activeSelf());
    const auto fx = Since(impacts, modules::BlsdImpactKey);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_TRUE(Since(otherImpacts, modules::BlsdImpactKey).empty());
    EXPECT_NEAR(fx[0]->transform().position().x, point.x + 12 * 0.02f * -0.5f, 0.01f);
    EXPECT_EQ(fx[0]->transform().rotation(), 0) << "identity, whatever the shot's heading";
}

}  // namespace
