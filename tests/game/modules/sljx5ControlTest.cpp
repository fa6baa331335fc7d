#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WeaponRig.h"
#include "engine/data/Assets.h"
#include "game/modules/ModulePools.h"
#include "game/modules/PlainShot.h"
#include "game/modules/SplitShot.h"
#include "game/modules/SplitShotFragment.h"
#include "game/modules/sljx5Control.h"

using namespace game;

namespace {

struct Split : WeaponTest {
    sljx5Control* m = nullptr;
    Watch w{};
    Split() {
        m = &Equip<sljx5Control>("part_sljx5", "sljxPool");
        w = Mark(*pool);
    }
    // The first split shot of level 3, just after its volley.
    engine::GameObject& FirstShot() {
        auto shots = FireFor(3, modules::SljxShotKeys[2]);
        EXPECT_EQ(shots.size(), 1u);
        w = Mark(*pool);
        return *shots.at(0);
    }
    std::vector<engine::GameObject*> Fragments() { return Since(w, modules::SljxFragmentKeys[2]); }
};

std::vector<float> TurnsOf(const std::vector<engine::GameObject*>& shots) {
    std::vector<float> out;
    for (engine::GameObject* s : shots) out.push_back(s->transform().rotation());
    return out;
}

TEST_F(Split, ShotMeetingNoEnemySplitsIntoFiveFragmentsAfterSevenTenths) {
    engine::GameObject& shot = FirstShot();
    const float y0 = shot.transform().position().y;
    Step(34);
    EXPECT_TRUE(Fragments().empty());
    const engine::Vector3 point = shot.transform().GetChild(0).position();
    Step();
    const auto fragments = Fragments();
    EXPECT_EQ(TurnsOf(fragments), (std::vector<float>{-24, -12, 0, 12, 24}));
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_NEAR(point.y - 0.14f - y0, 4 * 0.7f, 0.1f) << "about 2.8 units above the muzzle";
    for (engine::GameObject* f : fragments) {
        EXPECT_NEAR(f->transform().position().y, point.y, 0.1f);
        EXPECT_NE(f->GetComponent<SplitShotFragment>(), nullptr);
        EXPECT_EQ(f->GetComponent<SplitShot>(), nullptr);
    }
}

TEST_F(Split, ShotMeetingAnEnemyBurstsIntoThreeAndNeverSplitsAgain) {
    engine::GameObject& shot = FirstShot();
    Enemy(shot.transform().position() + engine::Vector3{0, 4 * 0.3f + 0.25f, 0}, {0.3f, 0.2f});
    std::vector<engine::GameObject*> fragments;
    for (int i = 0; i < 20 && shot.activeSelf(); ++i) {
        Step();
        fragments = Fragments();
    }
    EXPECT_FALSE(shot.activeSelf());
    ASSERT_EQ(fragments.size(), 3u);
    EXPECT_EQ(TurnsOf(std::vector<engine::GameObject*>(fragments.begin(), fragments.end())),
              (std::vector<float>{-15, 0, 15}));
    Step(40);
    EXPECT_LE(Fragments().size(), 9u) << "only the fragments' own bursts, no timed split";
    EXPECT_EQ(LogLinesWith("Error in"), 0);
}

// Near the top the shot meets the boundary before its split is due: it is gone and nothing splits
// from where it vanished.
TEST_F(Split, AShotBackAtTheBoundaryBeforeItsSplitNeverSplits) {
    m->transform().SetPosition({0, 4.6f, 0});
    engine::GameObject& shot = FirstShot();
    Step(30);
    EXPECT_FALSE(shot.activeSelf());
    Step(20);
    EXPECT_TRUE(Fragments().empty());
}

// A fragment on an enemy: three plain shots from its split point, -15, 0, 15 degrees from its
// heading, which pass through that enemy and every other.
TEST_F(Split, AFragmentOnAnEnemyBurstsIntoThreePlainShotsThatPassThrough) {
    engine::GameObject& shot = FirstShot();
    Step(35);
    const auto fragments = Fragments();
    ASSERT_EQ(fragments.size(), 5u);
    engine::GameObject& outer = *fragments[0];  // -24 degrees
    const float heading = outer.transform().rotation();
    const float rad = heading * 3.14159265f / 180;
    const engine::Vector3 ahead =
        outer.transform().position() + engine::Vector3{-std::sin(rad), std::cos(rad), 0} * 1.5f;
    Enemy(ahead, {0.1f, 0.1f});
    Enemy(ahead + engine::Vector3{-std::sin(rad), std::cos(rad), 0} * 1.0f, {0.3f, 0.2f});
    std::vector<engine::GameObject*> plain;
    for (int i = 0; i < 30 && plain.empty(); ++i) {
        Step();
        for (engine::GameObject* g : Fragments())
            if (g->GetComponent<PlainShot>()) plain.push_back(g);
    }
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_FALSE(outer.activeSelf());
    EXPECT_EQ(TurnsOf(plain), (std::vector<float>{-39, -24, -9}));
    Step(10);  // past the second enemy
    for (engine::GameObject* p : plain) EXPECT_TRUE(p->activeSelf()) << "through both enemies";
    (void)shot;
}

// A fragment key too small for the burst hands the bursting fragment out to itself: it becomes
// one of the plain shots, after its own call is done, and stays in flight.
TEST_F(Split, ABurstThatTakesBackItsOwnFragmentTurnsItIntoAPlainShotSafely) {
    auto& tiny = e().CreateGameObject("tiny").AddComponent<sljxPool>();
    tiny.pools = {
        Pool{.tag = std::string(modules::SljxShotKeys[2]), .prefab = e().assets().GetTemplate("sljx_shot3"), .size = 1},
        Pool{.tag = std::string(modules::SljxFragmentKeys[2]),
             .prefab = e().assets().GetTemplate("sljx_frag3"),
             .size = 1}};
    Step();
    engine::GameObject& only = *tiny.queues.at(std::string(modules::SljxFragmentKeys[2])).copies[0];
    engine::GameObject& shot = *tiny.SpawnFromPool(modules::SljxShotKeys[2], {0, -2, 0}, 0);
    shot.AddComponent<SplitShot>();
    Step();
    Enemy({0, -1.5f, 0}, {1, 0.2f});
    Step(10);
    // The shot burst into its one fragment copy; that fragment then burst on the same enemy.
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_TRUE(only.activeSelf());
    EXPECT_NE(only.GetComponent<PlainShot>(), nullptr);
    EXPECT_EQ(only.GetComponent<SplitShotFragment>(), nullptr);
    // Split at 0, -15 then 15 (the last turn stands); burst from 15 at 0, 15, then 30.
    EXPECT_EQ(only.transform().rotation(), 30);
    EXPECT_EQ(LogLinesWith("Error in"), 0);
    Step(60);
    EXPECT_FALSE(only.activeSelf()) << "the plain shot flew on to the boundary";
}

// A fragment lives up to 2 s (12 units at 6 a second, the play area's height) and a volley takes
// up to twenty copies of its fragment key: the key must hold more than every volley of that long.
TEST_F(Split, EachFragmentKeyOutlastsTheCopiesAFragmentsLifeHandsOut) {
    const float periods[] = {0.6f, 0.6f, 0.6f, 0.6f, 0.32f};
    for (std::size_t level = 0; level < 5; ++level) {
        const auto& q = pool->queues.at(std::string(modules::SljxFragmentKeys[level]));
        const int volleys = int(std::floor(2 / periods[level])) + 1;
        EXPECT_GE(int(q.copies.size()), 20 * volleys) << "level " << level + 1;
    }
}

TEST_F(Split, LevelFiveFiresItsOwnKeyEveryThirtyTwoHundredths) {
    Battle(5, true);
    Step(4 + 16 * 2);
    EXPECT_EQ(Since(w, modules::SljxShotKeys[4]).size(), 3u);
    EXPECT_EQ(m->currentKey(), modules::SljxShotKeys[4]);
    Step(20);
    EXPECT_FALSE(Since(w, modules::SljxFragmentKeys[4]).empty());
}

}  // namespace
