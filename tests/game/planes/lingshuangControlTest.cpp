/*
 * Checks when the plane fires, that each volley flashes the muzzle, and how its shots shed pairs
 * of turned side shots in flight. StepTaking advances one step and returns what the pool handed
 * out in it, grouped by key. Side shots come from the same key and ring of copies as the shot that
 * sheds them, so behaviours have to be stripped and replaced whenever a copy changes its role. The
 * plane's tests run through Battle; those on shedding leave the plane idle and launch a single
 * shot by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/anim/Animator.h"
#include "game/battle/Texts.h"
#include "game/planes/SheddingShot.h"
#include "game/planes/SlowRiseBullet.h"
#include "game/planes/Texts.h"
#include "game/planes/lingshuangB1.h"
#include "game/planes/lingshuangB2.h"

using namespace game;

namespace {

struct Lingshuang : PlaneWithPool {
    Lingshuang() : PlaneWithPool("plane_lingshuang", "lingshuangPool") {}
    // Looks the animator up on each call and dereferences it, so it must not be used once a test
    // has destroyed it.
    engine::Animator& muzzle() const {
        return *plane->transform().Find("Muzzle")->gameObject().GetComponent<engine::Animator>();
    }
};

struct Level {
    int level;
    int period;  // steps
    std::string_view key;
    int shots;
};

class LingshuangLevels : public Lingshuang, public ::testing::WithParamInterface<Level> {};

TEST_P(LingshuangLevels, OneShotFromThePlaneOrAtFullPowerTwoFromTheWingGunsEachFlashingTheMuzzle) {
    const Level l = GetParam();
    Battle(l.level, true, l.level == 5);
    std::vector<int> steps;
    // Long enough for three volleys, the first at step 5: level 1 fires at 5, 17 and 29. It also
    // ends before a shot sheds, which would add hand-outs under the same key. At level 5 it ends
    // at step 27, while the first pair is due 28 steps after launch.
    for (int step = 1; step <= 5 + 2 * l.period; ++step) {
        const HandOuts h = StepTaking();
        if (h.empty()) continue;
        steps.push_back(step);
        // A volley uses a single key, even with two shots.
        ASSERT_EQ(h.size(), 1u) << step;
        const auto& shots = h.at(std::string(l.key));
        ASSERT_EQ(shots.size(), std::size_t(l.shots)) << step;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Where it leaves: its behaviour takes its first step in the next frame.
            const engine::Vector3 from = l.shots == 1 ? plane->transform().position() : Child({0, int(i)}).position();
            EXPECT_NEAR(shots[i]->transform().position().x, from.x, 1e-5);
            EXPECT_NEAR(shots[i]->transform().position().y, from.y, 1e-5);
            EXPECT_EQ(shots[i]->transform().rotation(), 0);
            // The full-power shot carries the one behaviour and the shots of the other levels the
            // other, never both.
            EXPECT_EQ(shots[i]->GetComponents<lingshuangB2>().size(), l.level == 5 ? 1u : 0u);
            EXPECT_EQ(shots[i]->GetComponents<lingshuangB1>().size(), l.level == 5 ? 0u : 1u);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 5 + l.period, 5 + 2 * l.period}));
    EXPECT_EQ(hull->shotsAt(l.level), 3 * l.shots);
}

INSTANTIATE_TEST_SUITE_P(Table, LingshuangLevels,
                         ::testing::Values(Level{1, 12, planes::LingshuangShotKey, 1},
                                           Level{2, 11, planes::LingshuangShotKey, 1},
                                           Level{3, 10, planes::LingshuangShotKey, 1},
                                           Level{4, 9, planes::LingshuangShotKey, 1},
                                           Level{5, 11, planes::LingshuangMaxShotKey, 2}));

TEST_F(Lingshuang, EveryVolleyPlaysTheMuzzleFlashOnce) {
    for (int level : {4, 5}) {
        Battle(level, true, level == 5);
        int volleys = 0, flashes = 0;
        // Read after Battle, because a flash from the level before may still be playing and must
        // not count as a new one.
        bool flashing = muzzle().GetCurrentAnimatorStateInfo().IsName("Flash");
        for (int i = 0; i < 60; ++i) {
            const int before = hull->shots();
            Step();
            // Counts volleys, not shots: the two shots of full power raise the total in the same
            // step and count once.
            volleys += hull->shots() != before ? 1 : 0;
            const bool now = muzzle().GetCurrentAnimatorStateInfo().IsName("Flash");
            // A flash counts at the step it begins, so one lasting several steps counts once. It
            // has to be over before the next volley for the totals to agree.
            flashes += now && !flashing ? 1 : 0;
            flashing = now;
            EXPECT_FALSE(muzzle().GetTrigger(planes::MuzzleFlashTrigger)) << "taken in the volley's frame";
        }
        EXPECT_GE(volleys, 5) << level;
        EXPECT_EQ(flashes, volleys) << level;
    }
}

TEST_F(Lingshuang, WithoutItsMuzzleAnimatorAVolleyFiresNothingAndTheCountdownGoesOn) {
    // Destroys the component and leaves the Muzzle object in place. The flash comes before the
    // shots, so a volley that cannot play it ends there.
    engine::Destroy(muzzle());
    Battle(4, true);
    EXPECT_TRUE(Taking(30).empty());
    EXPECT_GT(hull->countdownOf(4), 0);
}

class LingshuangMissingKeys : public Lingshuang, public ::testing::WithParamInterface<Level> {};

// The flash comes first, so it still plays; the pool says once per volley that it lacks the key.
TEST_P(LingshuangMissingKeys, AVolleyWhoseKeyThePoolLacksFiresNothingAndTheCountdownGoesOn) {
    const Level l = GetParam();
    // Removes the whole queue, so the pool does not know the key at all, which is different from
    // having no free copy.
    pool->queues.erase(std::string(l.key));
    Battle(l.level, true, l.level == 5);
    int flashes = 0;
    bool flashing = false;
    for (int step = 1; step <= 5 + 2 * l.period; ++step) {
        EXPECT_TRUE(StepTaking().empty()) << step;
        const bool now = muzzle().GetCurrentAnimatorStateInfo().IsName("Flash");
        flashes += now && !flashing ? 1 : 0;
        flashing = now;
    }
    EXPECT_EQ(flashes, 3);
    // Three at full power too, where a volley has two shots: it stops at the first one the pool
    // cannot give.
    EXPECT_EQ(UnknownKeyLines(l.key), 3);
    EXPECT_EQ(hull->shots(), 0);
    EXPECT_GT(hull->countdownOf(l.level), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LingshuangMissingKeys,
                         ::testing::Values(Level{4, 9, planes::LingshuangShotKey, 1},
                                           Level{5, 11, planes::LingshuangMaxShotKey, 2}));

TEST_F(Lingshuang, StrippingRemovesEveryShotBehaviourAndLeavesTheShotsPlace) {
    // Puts on all three behaviours at once, so that stripping is shown to clear whichever ones a
    // copy has.
    engine::GameObject& shot = *pool->SpawnFromPool(planes::LingshuangShotKey, {0, 0, 0}, 0);
    shot.AddComponent<lingshuangB1>();
    shot.AddComponent<lingshuangB2>();
    shot.AddComponent<SlowRiseBullet>();
    // First of two siblings.
    engine::GameObject& holder = e().CreateGameObject("holder");
    e().CreateGameObject("other", &holder.transform());
    shot.transform().SetParent(&holder.transform());
    // In front of its sibling, so a strip that took the shot out of its parent and added it back
    // at the end would leave it at index 1.
    shot.transform().SetSiblingIndex(0);
    hull->StripShotBehaviours(shot);
    EXPECT_EQ(shot.transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(shot.GetComponents<lingshuangB1>().empty());
    EXPECT_TRUE(shot.GetComponents<lingshuangB2>().empty());
    EXPECT_TRUE(shot.GetComponents<SlowRiseBullet>().empty());
}

// One shedding shot spawned by hand, flying up from low on the screen.
struct Shedding : Lingshuang {
    engine::GameObject* shot = nullptr;
    SheddingShot* shedder = nullptr;
    // The behaviour given must derive from SheddingShot, since the tests read the interval and the
    // pending call through that base. The copy comes straight from the pool, with no volley
    // involved.
    template <class Shot>
    void Launch(std::string_view key, engine::Vector3 at = {0, -4, 0}) {
        shot = pool->SpawnFromPool(key, at, 0);
        shedder = &shot->AddComponent<Shot>();
    }
    // The side shots each step handed out, by the step (from 1) they appeared in; each leaves
    // from where the shot stood when it shed (it has not moved since).
    std::vector<std::pair<int, std::vector<engine::GameObject*>>> Sheds(std::string_view key, int steps) {
        std::vector<std::pair<int, std::vector<engine::GameObject*>>> out;
        for (int i = 1; i <= steps; ++i) {
            HandOuts h = StepTaking();
            // No test of this fixture starts a battle, so a copy handed out under the key is taken
            // to be a side shot.
            if (!h.contains(key)) continue;
            out.emplace_back(i, h.at(std::string(key)));
            // Holds as long as the side shots are looked at in the step they appear, before their
            // own behaviour moves them.
            for (engine::GameObject* side : out.back().second) {
                EXPECT_NEAR(side->transform().position().x, shot->transform().position().x, 1e-5) << i;
                EXPECT_NEAR(side->transform().position().y, shot->transform().position().y, 1e-5) << i;
            }
        }
        return out;
    }
};

struct Shed {
    std::string_view key;
    int first;  // steps to the first pair
    // Bounds in seconds for the interval the shot draws.
    float shortest, longest;
    bool max;
};

class Sheddings : public Shedding, public ::testing::WithParamInterface<Shed> {};

TEST_P(Sheddings, PairsTurnedApartAtAnIntervalDrawnOnceForTheShot) {
    const Shed s = GetParam();
    if (s.max) Launch<lingshuangB2>(s.key);
    else Launch<lingshuangB1>(s.key);
    const auto sheds = Sheds(s.key, 110);  // 2.2 s: up to y 7, past the top of the boundary
    // Even the longest interval, 0.50 s, gives three pairs before the boundary: at 0.65, 1.15 and
    // 1.65 s.
    ASSERT_GE(sheds.size(), 3u);
    const float interval = shedder->interval();
    EXPECT_GE(interval, s.shortest);
    EXPECT_LE(interval, s.longest);
    // The wait before the first pair is fixed, whatever interval was drawn. For the ordinary shot
    // 0.65 s is 32.5 steps, so the pair appears at step 33.
    EXPECT_EQ(sheds[0].first, s.first);
    for (std::size_t i = 1; i < sheds.size(); ++i)
        EXPECT_NEAR(float(sheds[i].first - sheds[i - 1].first) * 0.02f, interval, 0.02f + 1e-4) << i;
    const int due = sheds.back().first;
    for (const auto& [step, pair] : sheds) {
        ASSERT_EQ(pair.size(), 2u) << step;
        // A positive angle turns left and a negative one right. The pair comes left first, each
        // side turned by 10 to 35 degrees.
        const float left = Heading(pair[0]->transform().rotation());
        const float right = Heading(pair[1]->transform().rotation());
        EXPECT_GE(left, 10) << step;
        EXPECT_LE(left, 35) << step;
        EXPECT_GE(right, -35) << step;
        EXPECT_LE(right, -10) << step;
        for (engine::GameObject* side : pair) {
            // A side shot must not carry a shedding behaviour, or it would shed pairs of its own.
            EXPECT_EQ(side->GetComponents<SlowRiseBullet>().size(), 1u);
            EXPECT_TRUE(side->GetComponents<lingshuangB1>().empty());
            EXPECT_TRUE(side->GetComponents<lingshuangB2>().empty());
        }
    }
    // The shot flew on until the boundary, which ended its shedding.
    EXPECT_FALSE(shot->activeSelf());
    // The repeating call has to end with the release; left pending, it would go on shedding from a
    // copy back in the pool.
    EXPECT_FALSE(shedder->IsInvoking(planes::LingshuangShedMethod));
    EXPECT_LT(due, 110);
}

INSTANTIATE_TEST_SUITE_P(Table, Sheddings,
                         ::testing::Values(Shed{planes::LingshuangShotKey, 33, 0.30f, 0.50f, false},
                                           Shed{planes::LingshuangMaxShotKey, 28, 0.25f, 0.35f, true}));

TEST_F(Shedding, AShotThatLivesOneAndAHalfSecondsShedsAtItsFirstTimeAndThenEveryInterval) {
    Launch<lingshuangB1>(planes::LingshuangShotKey);
    int sideShots = 0;
    // 75 steps of 0.02 s are 1.5 s, too short for the shot to reach the boundary from y -4.
    for (int step = 1; step <= 75; ++step) {
        const HandOuts h = StepTaking();
        if (h.contains(planes::LingshuangShotKey))
            sideShots += int(h.at(std::string(planes::LingshuangShotKey)).size());
    }
    // At 0.65 s, then at each interval while the shot lived (0.4 s: at 0.65, 1.05 and 1.45 s).
    const int sheds = 1 + int(std::floor((1.5f - 0.65f) / shedder->interval() + 1e-4f));
    EXPECT_EQ(sideShots, 2 * sheds);
    // The longest interval, 0.5 s, still gives pairs at 0.65 and 1.15 s, so four side shots is the
    // least possible.
    EXPECT_GE(sideShots, 4);
    // Released: no pair after that.
    shedder->HuiShou();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(Sheds(planes::LingshuangShotKey, 50).empty());
}

// The key's ring comes round to the shedding shot itself: its own first pair takes it over.
TEST_F(Shedding, AShotWhoseCopyIsTakenOverAsASideShotStopsSheddingAndFliesAsOne) {
    // Launch takes one copy. Handing out and switching off all the others brings the ring back to
    // the shot itself, which the assertion below confirms.
    const std::size_t copies = pool->queues.at(std::string(planes::LingshuangShotKey)).copies.size();
    Launch<lingshuangB1>(planes::LingshuangShotKey);
    for (std::size_t i = 1; i < copies; ++i)
        pool->SpawnFromPool(planes::LingshuangShotKey, {0, -6, 0}, 0)->SetActive(false);
    ASSERT_EQ(&NextOf(planes::LingshuangShotKey), shot);
    const auto first = Sheds(planes::LingshuangShotKey, 33);
    ASSERT_EQ(first.size(), 1u);
    // The left side shot is taken first, so it is the one that gets the shedding shot's own copy.
    ASSERT_EQ(first[0].second.at(0), shot);
    // Taking the copy over must strip the shedding behaviour and put the side shot's in its place,
    // or the same object would both shed and fly as a side shot.
    EXPECT_TRUE(shot->GetComponents<lingshuangB1>().empty());
    EXPECT_EQ(shot->GetComponents<SlowRiseBullet>().size(), 1u);
    const float heading = Heading(shot->transform().rotation());
    EXPECT_GE(heading, 10);
    EXPECT_LE(heading, 35);
    // It sheds no more pairs; it flies on along its new heading.
    const engine::Vector3 from = shot->transform().position();
    // 40 steps are 0.8 s, longer than the longest interval, so a repeating call that survived the
    // takeover would show.
    EXPECT_TRUE(Sheds(planes::LingshuangShotKey, 40).empty());
    ExpectLeftAlongHeading(*shot, from, 5 * 0.8f);
    EXPECT_GT(shot->transform().position().y - from.y, 0.5f);
}

TEST_F(Shedding, AShotReleasedAtTheBoundaryBeforeItsFirstTimeShedsNothing) {
    // From 6.6 at 0.1 units a step the shot meets the boundary's lower edge at 7 in about 4 steps,
    // long before the first pair at step 33. The 60 steps go well past that time.
    Launch<lingshuangB1>(planes::LingshuangShotKey, {0, 6.6f, 0});
    EXPECT_TRUE(Sheds(planes::LingshuangShotKey, 60).empty());
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(Shedding, SideShotsFlyAlongTheirTurnedHeadingThroughEnemiesToTheBoundary) {
    Launch<lingshuangB1>(planes::LingshuangShotKey);
    // Stops at the step of the first pair, so the side shot is caught at its starting point before
    // it has moved.
    const auto sheds = Sheds(planes::LingshuangShotKey, 33);
    ASSERT_EQ(sheds.size(), 1u);
    engine::GameObject& left = *sheds[0].second[0];
    const engine::Vector3 from = left.transform().position();
    const float heading = left.transform().rotation() * 3.14159265f / 180;
    Step(10);
    const engine::Vector3 to = left.transform().position();
    // Ten steps are 0.2 s, so at 5 units a second the shot covers 1 unit along its heading. The
    // sine is negated because a positive turn leads to the left, towards smaller x.
    EXPECT_NEAR(to.x - from.x, -std::sin(heading) * 5 * 0.2f, 1e-3);
    EXPECT_NEAR(to.y - from.y, std::cos(heading) * 5 * 0.2f, 1e-3);
    // The box is placed right on the shot, so they touch at once. An enemy must not release it,
    // while a boundary in the same position does so within a step.
    Box(battle::EnemyTag, to, {1, 1});
    Step(2);
    EXPECT_TRUE(left.activeSelf());
    Box(battle::BoundaryTag, left.transform().position(), {1, 1});
    Step();
    EXPECT_FALSE(left.activeSelf());
}

TEST_F(Shedding, TheShotItselfFliesThroughEnemiesAtFiveUnitsASecond) {
    Launch<lingshuangB1>(planes::LingshuangShotKey, {0, -2, 0});
    Step(10);
    EXPECT_NEAR(shot->transform().position().y, -1, 1e-4);
    Box(battle::EnemyTag, shot->transform().position(), {1, 1});
    Step(3);
    EXPECT_TRUE(shot->activeSelf());
    // Three steps add 0.3 units. The shot is still inside the enemy's box and has been neither
    // slowed nor stopped.
    EXPECT_NEAR(shot->transform().position().y, -0.7f, 1e-4);
}

}  // namespace
