/*
 * Tests the caijue plane's weapon from the salvo to the hit effect, using the plane's own pool. A
 * salvo carries cjB1, climbs, and 0.2 s after its start splits into sub-shots picked by its key;
 * these carry SplitSubBullet and drift according to their text label before flying straight. A hit
 * by either kind hands out one of three effects and may change the counter that InfoManage holds.
 * Tests fire through the plane or spawn shots by hand, then step the scene and look at which
 * copies the pool handed out in which step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/render/TextMesh.h"
#include "game/battle/InfoManage.h"
#include "game/battle/Texts.h"
#include "game/planes/HullVariant.h"
#include "game/planes/SplitSubBullet.h"
#include "game/planes/Texts.h"
#include "game/planes/cjB1.h"
#include "game/planes/cjB2.h"

using namespace game;
using namespace game::planes;

namespace {

// Both arrays are indexed by level - 1, so their order must follow the levels and stay in line
// with each other.
constexpr std::string_view kSalvoKeys[] = {SalvoKey1, SalvoKey2, SalvoKey3, SalvoKey4, SalvoKey5};
constexpr std::string_view kSplitKeys[] = {SplitKey1, SplitKey2, SplitKey3, SplitKey4, SplitKey5};

struct Caijue : PlaneWithPool {
    Caijue() : PlaneWithPool("plane_caijue", "caijuePool") {}
    static std::string LabelOf(const engine::GameObject& shot) { return shot.GetComponent<engine::TextMesh>()->text; }
    InfoManage& info() const { return InfoManage::GetInfo(); }
    // A fresh salvo of a key, spawned by hand.
    engine::GameObject& Salvo(std::string_view key, engine::Vector3 at) {
        engine::GameObject& s = *pool->SpawnFromPool(key, at, 0);
        // A pooled copy may still carry a mover from an earlier flight; stripping first leaves
        // exactly one cjB1, which begins its timing afresh.
        HullVariant::StripAll<cjB1>(s);
        s.AddComponent<cjB1>();
        return s;
    }
    // A fresh sub-shot with a label, spawned by hand.
    engine::GameObject& Sub(std::string_view label, engine::Vector3 at) {
        engine::GameObject& s = *pool->SpawnFromPool(SplitKey4, at, 0);
        // The label, not the key, decides how a sub-shot moves, so one key serves for all labels.
        // It is written before the mover is added, so the mover cannot start with an old one.
        s.GetComponent<engine::TextMesh>()->text = std::string(label);
        HullVariant::StripAll<SplitSubBullet>(s);
        s.AddComponent<SplitSubBullet>();
        return s;
    }
};

struct Level {
    int level;
    int period;  // steps
    // In the order the split hands them out, which the test compares index by index.
    std::vector<std::string_view> labels;
};

class CaijueLevels : public Caijue, public ::testing::WithParamInterface<Level> {};

TEST_P(CaijueLevels, ASalvoFromThePlaneSplitsAFifthOfASecondLaterIntoItsLabelledSubShots) {
    const Level l = GetParam();
    const std::string salvoKey(kSalvoKeys[l.level - 1]), splitKey(kSplitKeys[l.level - 1]);
    Battle(l.level, true, l.level == 5);
    auto taken = Taking(5);
    // Asserted, not just expected, because the lines below index into the result. The first salvo
    // comes in the fifth step after the one that Battle takes.
    ASSERT_EQ(StepsOf(taken), std::vector<int>{5});
    ASSERT_EQ(taken[0].second.size(), 1u);
    ASSERT_EQ(taken[0].second.at(salvoKey).size(), 1u);
    engine::GameObject& salvo = *taken[0].second.at(salvoKey)[0];
    EXPECT_NEAR(salvo.transform().position().x, kAt.x, 1e-5);
    EXPECT_NEAR(salvo.transform().position().y, kAt.y, 1e-5);
    EXPECT_EQ(salvo.transform().rotation(), 0);
    EXPECT_EQ(salvo.GetComponents<cjB1>().size(), 1u);
    // Counted before the split, so that the final count also shows that sub-shots do not add to
    // the plane's shots.
    const int fired = hull->shotsAt(l.level);
    // The split, 10 steps on, after the salvo climbed 10 steps at 8 units/s.
    HandOuts split;
    int steps = 0;
    // Waits for the split's own key and not for just any hand-out: at level 5 the period is 8
    // steps, so another salvo leaves before this one splits at step 10.
    while (!split.contains(splitKey) && steps < 20) {
        split = StepTaking();
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    ASSERT_TRUE(split.contains(splitKey));
    const auto& subs = split.at(splitKey);
    ASSERT_EQ(subs.size(), l.labels.size());
    for (std::size_t i = 0; i < subs.size(); ++i) {
        EXPECT_EQ(LabelOf(*subs[i]), l.labels[i]) << i;
        EXPECT_EQ(subs[i]->GetComponents<SplitSubBullet>().size(), 1u) << i;
        EXPECT_NEAR(subs[i]->transform().position().x, kAt.x, 1e-4) << i;
        // Ten steps of 0.02 s at 8 units/s are 1.6 units, so the sub-shots appear at y = -1.4.
        EXPECT_NEAR(subs[i]->transform().position().y, kAt.y + 1.6f, 1e-4) << i;
    }
    EXPECT_FALSE(salvo.activeSelf());
    // One salvo every period.
    Step(3 * l.period - steps);
    EXPECT_EQ(hull->shotsAt(l.level), fired + 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaijueLevels,
    ::testing::Values(
        Level{1, 31, {RightLabel1, LeftLabel1}}, Level{2, 25, {RightLabel1, LeftLabel1, CentreLabel}},
        Level{3, 20, {RightLabel1, RightLabel2, LeftLabel1, LeftLabel2, CentreLabel}},
        Level{4, 16, {RightLabel1, RightLabel2, RightLabel3, LeftLabel1, LeftLabel2, LeftLabel3, CentreLabel}},
        Level{5, 8, {RightLabel1, RightLabel2, RightLabel3, LeftLabel1, LeftLabel2, LeftLabel3, CentreLabel}}));

TEST_F(Caijue, TheSplitFollowsTheLevelOfTheSalvosKeyNotTheCurrentLevel) {
    Battle(1, true);
    Step(5);
    // Changed while the salvo is in the air, between its firing and its split; the two sub-shots
    // of level 1 must still come.
    gm->LEVEL = 4;
    const auto taken = Taking(10);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().first, 10);
    EXPECT_EQ(taken.back().second.at(std::string(SplitKey1)).size(), 2u);
    EXPECT_FALSE(taken.back().second.contains(std::string(SplitKey4)));
}

TEST_F(Caijue, ASalvoWhoseNameIsNoSalvoKeyFliesOnWithoutSplitting) {
    engine::GameObject& salvo = Salvo(SalvoKey2, {0, -3, 0});
    // The salvo finds its split through its object's name, so renaming it cuts that link. The 20
    // steps run well past the tenth, where the split would fall, and carry it 3.2 units up to y =
    // 0.2.
    salvo.name = "stray";
    const auto taken = Taking(20);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(salvo.activeSelf());
    EXPECT_NEAR(salvo.transform().position().y, -3 + 8 * 0.4f, 1e-3);
}

TEST_F(Caijue, ASplitWithoutItsSubShotsLeavesTheSalvoFlying) {
    pool->queues.erase(std::string(SplitKey3));
    engine::GameObject& salvo = Salvo(SalvoKey3, {0, -3, 0});
    Step(12);
    EXPECT_TRUE(salvo.activeSelf());
    // One line although level 3 asks for five sub-shots: the split gives up at the first copy it
    // cannot get, before the salvo is released.
    EXPECT_EQ(LogLinesWith(SplitKey3), 1);
}

TEST_F(Caijue, ASalvoStoppedByAnEnemyStillSplitsWhereItStopped) {
    engine::GameObject& salvo = Salvo(SalvoKey1, {0, -3, 0});
    Step(5);  // 0.1 s after it started
    engine::GameObject& enemy = Box(battle::EnemyTag, salvo.transform().position(), {0.5f, 0.5f}, 9);
    const auto hit = StepTaking();
    engine::Destroy(enemy);
    EXPECT_FALSE(salvo.activeSelf());
    std::size_t effects = 0;
    // Which effect comes is drawn at random, so the test accepts any of the three but insists on
    // one in total.
    for (auto key : {PlainHitEffectKey, ChanceHitEffectKey, ChargedHitEffectKey})
        effects += hit.contains(key) ? hit.at(std::string(key)).size() : 0;
    EXPECT_EQ(effects, 1u);
    const engine::Vector3 stopped = salvo.transform().position();
    HandOuts split;
    int steps = 0;
    while (split.empty() && steps < 10) {
        split = StepTaking();
        ++steps;
    }
    // Five steps of flight, one for the hit and these four make ten: being released neither
    // cancels nor delays the split.
    EXPECT_EQ(steps, 4) << "0.2 s after the salvo started";
    ASSERT_EQ(split.at(std::string(SplitKey1)).size(), 2u);
    for (engine::GameObject* sub : split.at(std::string(SplitKey1))) {
        EXPECT_NEAR(sub->transform().position().x, stopped.x, 1e-4);
        EXPECT_NEAR(sub->transform().position().y, stopped.y, 1e-4);
    }
}

struct Drift {
    std::string_view label;
    float side;  // units/s to the shot's left, backwards
    float sink;
    // Degrees, positive to the left (counter-clockwise). Right labels therefore have a negative
    // side and turn, and the values for labels 2 and 3 are two and three times those of label 1.
    float turn;
};

class SubShotDrifts : public Caijue, public ::testing::WithParamInterface<Drift> {};

TEST_P(SubShotDrifts, TurnByTheLabelDriftForNineStepsThenFlyAlongTheHeading) {
    const Drift d = GetParam();
    engine::GameObject& sub = Sub(d.label, {0, -1, 0});
    Step(9);
    // For LeftLabel1, a is 3 degrees and nine steps last 0.18 s: dx is about -0.298 and dy about
    // -0.502, so the sub-shot ends its drift near (-0.298, -1.502).
    const float a = d.turn * 3.14159265f / 180;
    // Local left is (-cos a, -sin a), local down (sin a, -cos a).
    const float dx = (-std::cos(a) * d.side + std::sin(a) * d.sink) * 9 * 0.02f;
    const float dy = (-std::sin(a) * d.side - std::cos(a) * d.sink) * 9 * 0.02f;
    EXPECT_NEAR(Heading(sub.transform().rotation()), d.turn, 1e-4) << d.label;
    EXPECT_NEAR(sub.transform().position().x, dx, 1e-4) << d.label;
    EXPECT_NEAR(sub.transform().position().y, -1 + dy, 1e-4) << d.label;
    // From the tenth step on the drift is over: five steps at 10 units/s add one unit along the
    // heading (-sin a, cos a).
    Step(5);
    EXPECT_NEAR(sub.transform().position().x, dx - std::sin(a) * 10 * 0.1f, 1e-4) << d.label;
    EXPECT_NEAR(sub.transform().position().y, -1 + dy + std::cos(a) * 10 * 0.1f, 1e-4) << d.label;
}

// CentreLabel stands still for its nine steps. An unknown label drifts like LeftLabel1 but keeps
// its heading.
INSTANTIATE_TEST_SUITE_P(Table, SubShotDrifts,
                         ::testing::Values(Drift{RightLabel1, -1.8f, 2.7f, -3}, Drift{RightLabel2, -3.6f, 5.4f, -6},
                                           Drift{RightLabel3, -5.4f, 8.1f, -9}, Drift{LeftLabel1, 1.8f, 2.7f, 3},
                                           Drift{LeftLabel2, 3.6f, 5.4f, 6}, Drift{LeftLabel3, 5.4f, 8.1f, 9},
                                           Drift{CentreLabel, 0, 0, 0}, Drift{"unknown", 1.8f, 2.7f, 0}));

TEST_F(Caijue, ElevenChanceEffectsMakeTheNextHitOfAnyShotTheChargedOne) {
    for (bool salvo : {true, false}) {
        // Set directly, as reaching 11 through random draws would take an unknown number of hits.
        info().caijue = 11;
        engine::GameObject& shot = salvo ? Salvo(SalvoKey1, {1, -1, 0}) : Sub(CentreLabel, {1, -1, 0});
        Step();
        engine::GameObject& enemy = Box(battle::EnemyTag, {1, -0.8f, 0}, {0.6f, 0.6f}, 9);
        const auto hit = StepTaking();
        ASSERT_TRUE(hit.contains(ChargedHitEffectKey)) << salvo;
        // The first pass's salvo keeps its name and so still has a split to come, but it is only
        // in its fifth step when the second pass hits; its sub-shots cannot turn up here.
        EXPECT_EQ(hit.size(), 1u) << salvo;
        const engine::GameObject& effect = *hit.at(std::string(ChargedHitEffectKey))[0];
        EXPECT_NEAR(effect.transform().position().x, 1, 1e-5);
        // The charged effect sits on the enemy at y = -0.8, not on the shot, and using it sets the
        // counter back to 0.
        EXPECT_NEAR(effect.transform().position().y, -0.8f, 1e-5);
        EXPECT_EQ(info().caijue, 0);
        EXPECT_FALSE(shot.activeSelf());
        engine::Destroy(enemy);
        Step();
    }
}

TEST_F(Caijue, TenChanceEffectsAreNotYetEnoughForTheChargedOne) {
    for (bool salvo : {true, false}) {
        info().caijue = 10;
        engine::GameObject& shot = salvo ? Salvo(SalvoKey1, {1, -1, 0}) : Sub(CentreLabel, {1, -1, 0});
        if (salvo) shot.name = "stray";  // no split to come back later
        Step();
        engine::GameObject& enemy = Box(battle::EnemyTag, {1, -0.8f, 0}, {0.6f, 0.6f}, 9);
        const auto hit = StepTaking();
        EXPECT_FALSE(hit.contains(ChargedHitEffectKey)) << salvo;
        EXPECT_TRUE(hit.contains(ChanceHitEffectKey) || hit.contains(PlainHitEffectKey)) << salvo;
        // The draw decides whether 10 grows to 11 or stays; either way the charged effect has to
        // wait for a later hit.
        EXPECT_EQ(info().caijue, hit.contains(ChanceHitEffectKey) ? 11 : 10) << salvo;
        EXPECT_FALSE(shot.activeSelf());
        engine::Destroy(enemy);
        Step();
    }
}

struct Chance {
    bool salvo;
    // A draw above this gives the chance effect, so its expected share is 1 - threshold: 0.35 for
    // salvos and 0.1 for sub-shots.
    float threshold;
    float rise;
};

class HitEffects : public Caijue, public ::testing::WithParamInterface<Chance> {};

// Each hit draws: above the threshold the chance effect on the enemy (counted), otherwise the
// plain effect just above the shot.
TEST_P(HitEffects, ChanceEffectsAreCountedOnTheBoardPlainOnesRiseAboveTheShot) {
    const Chance c = GetParam();
    engine::GameObject& enemy = Box(battle::EnemyTag, {0, 2, 0}, {0.6f, 0.6f}, 9);
    int chances = 0, plains = 0;
    constexpr int kHits = 200;
    for (int i = 0; i < kHits; ++i) {
        // Reset before each hit, or the counter would reach 11 along the way and bring charged
        // effects into the tally.
        info().caijue = 0;
        engine::GameObject& shot = c.salvo ? Salvo(SalvoKey1, {0, 1, 0}) : Sub(CentreLabel, {0, 1, 0});
        if (c.salvo) shot.name = "stray";  // no split to come back later
        HandOuts hit;
        // Each step overwrites the last result, so the loop leaves what was handed out in the step
        // that stopped the shot. The limit of 40 keeps a shot that misses from looping forever.
        for (int step = 0; step < 40 && shot.activeSelf(); ++step) hit = StepTaking();
        ASSERT_FALSE(shot.activeSelf()) << i;
        const engine::Vector3 at = shot.transform().position();
        if (hit.contains(ChanceHitEffectKey)) {
            ++chances;
            EXPECT_EQ(info().caijue, 1);
            EXPECT_NEAR(hit.at(std::string(ChanceHitEffectKey))[0]->transform().position().y, 2, 1e-5);
        } else {
            ASSERT_TRUE(hit.contains(PlainHitEffectKey)) << i;
            ++plains;
            EXPECT_EQ(info().caijue, 0);
            const engine::Vector3 fx = hit.at(std::string(PlainHitEffectKey))[0]->transform().position();
            EXPECT_NEAR(fx.x, at.x, 1e-5);
            EXPECT_NEAR(fx.y, at.y + c.rise, 1e-5);
        }
    }
    const float share = float(chances) / kHits;
    // Over 200 hits salvos should give about 70 chance effects, and the tolerance of 0.08 allows
    // 16 more or fewer; for sub-shots it is about 20, with the same margin.
    EXPECT_NEAR(share, 1 - c.threshold, 0.08f) << c.salvo;
    EXPECT_EQ(chances + plains, kHits);
    engine::Destroy(enemy);
}

INSTANTIATE_TEST_SUITE_P(Table, HitEffects, ::testing::Values(Chance{true, 0.65f, 0.4f}, Chance{false, 0.9f, 0.2f}));

TEST_F(Caijue, AHitWhoseEffectIsMissingStillReleasesTheShot) {
    // Both are removed, since the draw could pick either.
    pool->queues.erase(std::string(PlainHitEffectKey));
    pool->queues.erase(std::string(ChanceHitEffectKey));
    engine::GameObject& shot = Sub(LeftLabel1, {0, -1, 0});
    Step();
    Box(battle::EnemyTag, shot.transform().position(), {0.6f, 0.6f}, 9);
    Step();
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(Caijue, TheSecondMoverFliesThroughEnemiesAtNineUnitsASecond) {
    engine::GameObject& shot = *pool->SpawnFromPool(SalvoKey1, {0, -2, 0}, 0);
    shot.AddComponent<cjB2>();
    Step(10);
    // Ten steps at 9 units/s are 1.8 units, which ends at y = -0.2.
    EXPECT_NEAR(shot.transform().position().y, -2 + 9 * 0.2f, 1e-4);
    Box(battle::EnemyTag, shot.transform().position(), {0.6f, 0.6f}, 9);
    Step();
    EXPECT_TRUE(shot.activeSelf());
    Box(battle::BoundaryTag, shot.transform().position(), {0.6f, 0.6f});
    Step();
    EXPECT_FALSE(shot.activeSelf());
    // The plane strips it from every salvo it fires.
    Battle(1, true);
    // The pool hands its copies out in turn, so this one comes round again after the others; five
    // periods of level 1 are allowed for that. The loop stops in the step the copy turns active,
    // before it can hit anything.
    for (int i = 0; i < 5 * 31; ++i) {
        Step();
        if (shot.activeSelf()) break;
    }
    ASSERT_TRUE(shot.activeSelf());
    EXPECT_TRUE(shot.GetComponents<cjB2>().empty());
    EXPECT_EQ(shot.GetComponents<cjB1>().size(), 1u);
}

}  // namespace
