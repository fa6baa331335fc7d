/*
 * Fires weapon modules built from their part templates and checks when volleys come, which pooled
 * shots they take and how those shots fly. A test sets level, fire and full power through Battle,
 * advances in steps of 0.02 s and collects the new copies with Taken. Taken forgets what it has
 * returned, so a call added or left out changes the count of the next one. The fixture makes the
 * pool before the module and marks it after the first step. The module keeps its countdowns
 * between Battle calls, which the level-change tests depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "WeaponFixture.h"
#include "game/battle/Aim.h"
#include "game/modules/CurveMissile.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"
#include "game/modules/cjzyControl.h"
#include "game/modules/hxp5B1.h"
#include "game/modules/ppd5Control.h"
#include "game/modules/sdmy5B1.h"
#include "game/modules/sdmy5Control.h"
#include "game/modules/xhdd5Control.h"
#include "game/modules/xhddB1.h"
#include "game/modules/ygyh5B1.h"

using namespace game;

namespace {

// Each module's countdown in float32 steps of 0.02: the first volley once the level's initial
// countdown has run down, then one every whole number of steps that reaches the period.
struct Timing {
    const char* part;
    const char* pool;
    int level;
    int first;
    int period;
};
std::ostream& operator<<(std::ostream& os, const Timing& t) { return os << t.part << " level " << t.level; }

class Timings : public Weapon, public ::testing::WithParamInterface<Timing> {
public:
    // GetParam is static, so it can be read here although the Weapon base is built before
    // WithParamInterface.
    Timings() : Weapon(GetParam().part, GetParam().pool) {}
};

TEST_P(Timings, FirstVolleyAndPeriodInWholeSteps) {
    const Timing& t = GetParam();
    Battle(t.level, true);
    // The limit is one step past the expected one, so a late volley shows as first + 1 or as 0.
    // The period is measured twice to show that what is left of one countdown does not shorten or
    // stretch the next.
    EXPECT_EQ(StepsToVolley(t.level, t.first + 1), t.first);
    EXPECT_EQ(StepsToVolley(t.level, t.period + 1), t.period);
    EXPECT_EQ(StepsToVolley(t.level, t.period + 1), t.period);
    EXPECT_EQ(module->failedRoutines(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, Timings,
    ::testing::Values(Timing{"sdmy5", "sdmy5Pool", 1, 5, 91}, Timing{"sdmy5", "sdmy5Pool", 5, 5, 36},
                      Timing{"xhdd5", "xhdd5Pool", 1, 5, 121}, Timing{"xhdd5", "xhdd5Pool", 5, 5, 41},
                      Timing{"ksgrb5", "ksgrb5Pool", 1, 5, 101}, Timing{"ksgrb5", "ksgrb5Pool", 5, 5, 56},
                      Timing{"yg5", "ygyh5Pool", 1, 41, 141}, Timing{"yg5", "ygyh5Pool", 5, 20, 73},
                      Timing{"cjzy", "cjzyPool", 1, 5, 31}, Timing{"cjzy", "cjzyPool", 5, 5, 16},
                      Timing{"hxp5", "hxp5Pool", 3, 5, 81}, Timing{"hxp5", "hxp5Pool", 5, 5, 67},
                      Timing{"ppd5", "ppd5Pool", 1, 5, 8}, Timing{"ppd5", "ppd5Pool", 3, 5, 7},
                      Timing{"ppd5", "ppd5Pool", 4, 5, 6}, Timing{"ppd5", "ppd5Pool", 5, 5, 3},
                      Timing{"ymlzp5", "ymlzp5Pool", 1, 41, 76}, Timing{"ymlzp5", "ymlzp5Pool", 5, 20, 66}));

// A module whose pool went with its scene (or never came) fires nothing and goes on counting.
struct Sdmy5 : Weapon {
    Sdmy5() : Weapon("sdmy5", "sdmy5Pool") {}
};

TEST_F(Sdmy5, AModuleWhosePoolIsGoneFiresNothingAndKeepsItsSchedule) {
    // Removes the pool after the module has started. Volleys are still due at steps 5 and 96; each
    // starts one routine that fails, hence two failures and no shots.
    engine::Destroy(pool->gameObject());
    Step();
    Battle(1, true);
    Step(5 + 91);
    EXPECT_EQ(module->volleysAt(1), 2);
    EXPECT_EQ(module->failedRoutines(), 2);
    EXPECT_EQ(module->shotsTaken(), 0);
}

// sdmy5's bursts by level: missiles, key and turns in spawn order, all from the module itself.
struct SdmyBurst {
    int level;
    std::string_view key;
    // In degrees: 0 points up and positive turns go counter-clockwise.
    std::vector<float> turns;
};
std::ostream& operator<<(std::ostream& os, const SdmyBurst& b) { return os << "level " << b.level; }
class SdmyBursts : public Weapon, public ::testing::WithParamInterface<SdmyBurst> {
public:
    SdmyBursts() : Weapon("sdmy5", "sdmy5Pool") {}
};

TEST_P(SdmyBursts, LeaveFromTheModuleTurnedAsTheirLevelSays) {
    const SdmyBurst& b = GetParam();
    Battle(b.level, true, b.level == 5);
    Step(5);
    const std::vector<engine::GameObject*> out = Taken(b.key);
    ASSERT_EQ(out.size(), b.turns.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(Heading(out[i]->transform().rotation()), Heading(b.turns[i]), 1e-4) << i;
        EXPECT_NEAR(out[i]->transform().position().x, 0, 0.2f) << i;
        EXPECT_EQ(out[i]->GetComponents<sdmy5B1>().size(), 1u);
    }
    if (b.level == 5) {
        Seconds(0.3f);
        // Six and not twelve, since the first burst was already taken above.
        EXPECT_EQ(Taken(b.key).size(), 6u) << "the second burst 0.3 s later";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SdmyBursts,
                         ::testing::Values(SdmyBurst{1, modules::SdmyMissileKey, {0, 120, -120}},
                                           SdmyBurst{2, modules::SdmyMissileKey, {0, 90, -90, 180}},
                                           SdmyBurst{3, modules::SdmyMissileKey, {40, -40, 180, -120, 120}},
                                           SdmyBurst{4, modules::SdmyMissileKey, {30, 90, 150, -30, -90, -150}},
                                           SdmyBurst{5, modules::SdmyMaxMissileKey, {30, 90, 150, -30, -90, -150}}));

TEST_F(Sdmy5, TheFirstVolleyAfterALevelChangeIsStillThePreviousLevelsBurst) {
    // The module picks up a new level one step late, and level 4's countdown stays where it was
    // while level 2 is in force. Level 4 is left with 0.02 s, level 2 fires its four missiles, and
    // on the return level 4 runs out in its first step, before the module has switched bursts.
    // Four missiles instead of six show that; the next level-4 volley, within 71 steps, has six
    // again.
    Battle(4, true);
    Step(3);          // level 4's countdown at 0.04
    Battle(2, true);  // one more level-4 step: 0.02
    Step(10);
    ASSERT_EQ(Taken(modules::SdmyMissileKey).size(), 4u) << "the level-2 burst";
    Battle(4, true);
    Step();
    EXPECT_EQ(Taken(modules::SdmyMissileKey).size(), 4u) << "level 4 fired the level-2 burst";
    Step(71);
    EXPECT_EQ(Taken(modules::SdmyMissileKey).size(), 6u);
}

TEST_F(Sdmy5, AMissileCirclesATargetBelowItsRightUntilItLosesIt) {
    engine::GameObject& enemy = Enemy({2, -3, 0});
    Battle(1, true);
    Step(5);
    const std::vector<engine::GameObject*> out = Taken(modules::SdmyMissileKey);
    ASSERT_EQ(out.size(), 3u);
    engine::GameObject& up = *out[0];  // leaves at 0°: the target lies 90° clockwise
    Step(2);
    auto& b = *up.GetComponent<sdmy5B1>();
    ASSERT_TRUE(b.hasTarget());
    EXPECT_GT(b.bearing(), 181) << "a bearing the error never comes within 1 degree of";
    const engine::Vector3 from = up.transform().position();
    float farthest = 0, turned = 0, last = up.transform().rotation();
    for (int i = 0; i < 75; ++i) {
        Step();
        const engine::Vector3 p = up.transform().position();
        farthest = std::max(farthest, std::hypot(p.x - from.x, p.y - from.y));
        // Raw differences add up to whole turns only while rotation() runs on past 360; a wrap
        // would take a full turn off the sum. 75 steps of at most 10 degrees give 750, a little
        // over the 720 asked for.
        turned += up.transform().rotation() - last;
        last = up.transform().rotation();
    }
    EXPECT_TRUE(up.activeSelf()) << "it never reached the enemy";
    EXPECT_TRUE(b.hasTarget());
    EXPECT_LT(farthest, 2) << "it circles near where it chose the target";
    EXPECT_GT(turned, 2 * 360) << "counter-clockwise, 8 to 10 degrees a step";
    // Switching the enemy off counts as losing it; 6 is the missile's speed while it searches.
    enemy.SetActive(false);
    Step();
    EXPECT_FALSE(b.hasTarget()) << "lost: it searches again";
    EXPECT_EQ(b.speed(), 6);
}

TEST_F(Sdmy5, AMissileReleasesOnTheStepItTouchesAnEnemy) {
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::SdmyMissileKey).at(0);
    // Placed on the missile, so the contact begins in the very next step. That is enough here,
    // while an xhdd5 missile needs a second step of contact.
    Enemy(m.transform().position(), {0.6f, 0.6f});
    Step();
    EXPECT_FALSE(m.activeSelf());
}

TEST_F(Sdmy5, ATargetDestroyedWithItsSceneReadsAsLostAndTheMissileSearchesAgain) {
    engine::GameObject& enemy = Enemy({0, 1, 0});
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::SdmyMissileKey).at(0);
    Step(2);
    auto& b = *m.GetComponent<sdmy5B1>();
    ASSERT_TRUE(b.hasTarget());
    engine::Destroy(enemy);
    Step();
    EXPECT_FALSE(b.hasTarget());
    EXPECT_EQ(b.speed(), 6);
}

struct Xhdd5 : Weapon {
    Xhdd5() : Weapon("xhdd5", "xhdd5Pool") {}
    engine::Vector3 Muzzle() const { return module->transform().GetChild(0).position(); }
};

TEST_F(Xhdd5, LevelOneLaunchesOnePairLeaningOutward) {
    Battle(1, true);
    Step(5);
    const auto out = Taken(modules::XhddMissileKey);
    ASSERT_EQ(out.size(), 2u);
    const engine::Vector3 c = Muzzle();
    EXPECT_NEAR(out[0]->transform().position().x, c.x - 0.4f, 1e-4);
    EXPECT_NEAR(out[1]->transform().position().x, c.x + 0.4f, 1e-4);
    EXPECT_NEAR(out[0]->transform().position().y, c.y - 0.1f, 0.2f);
    EXPECT_NEAR(Heading(out[0]->transform().rotation()), 42, 1e-3);
    EXPECT_NEAR(Heading(out[1]->transform().rotation()), -42, 1e-3);
}

TEST_F(Xhdd5, ALevelFourSalvoGoesInTowardTheCentreLineEvery45Ms) {
    Battle(4, true);
    Step(4);
    std::vector<float> offsets;
    std::vector<int> steps;
    for (int i = 1; i <= 10; ++i) {
        Step();
        for (engine::GameObject* m : Taken(modules::XhddMissileKey)) {
            const float d = m->transform().position().x - Muzzle().x;
            // Pairs are mirrored, so the left missile of each is enough. Its offset is read in the
            // step that launched it, before its flight can change it.
            if (d > 0) continue;
            offsets.push_back(-d);
            steps.push_back(i);
        }
    }
    ASSERT_EQ(offsets.size(), 4u);
    EXPECT_NEAR(offsets[0], 0.4f, 1e-4);
    EXPECT_NEAR(offsets[1], 0.3f, 1e-4);  // Level53 is the first delayed pair
    EXPECT_NEAR(offsets[2], 0.2f, 1e-4);
    EXPECT_NEAR(offsets[3], 0.1f, 1e-4);
    // In steps, 0.045 s is 2.25, 0.09 s is 4.5 and 0.135 s is 6.75. Rounded up to 3, 5 and 7 and
    // added to the first pair at i = 1, they give 4, 6 and 8.
    EXPECT_EQ(steps, (std::vector<int>{1, 4, 6, 8}));  // 0.045, 0.09, 0.135 s after, in whole frames
}

TEST_F(Xhdd5, FullPowerFromLevelThreeKeepsLevelThreesDelayStep) {
    Battle(3, true);
    Step(10);
    EXPECT_FLOAT_EQ(static_cast<xhdd5Control*>(module)->delayStep(), 0.048f);
    // Goes from level 3 straight to 5, so no level in between can change the delay, and full power
    // leaves the 0.048 it finds. 45 steps are enough for a level-5 salvo.
    Battle(5, true, true);
    Step(45);
    EXPECT_FLOAT_EQ(static_cast<xhdd5Control*>(module)->delayStep(), 0.048f);
    EXPECT_GT(Taken(modules::XhddMaxMissileKey).size(), 0u);
}

TEST_F(Xhdd5, AMissileReleasesOnlyOnAContinuingContact) {
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::XhddMissileKey).at(0);
    Enemy(m.transform().position(), {0.8f, 0.8f});
    Step();
    EXPECT_TRUE(m.activeSelf()) << "the contact began";
    Step();
    EXPECT_FALSE(m.activeSelf()) << "the contact went on";
}

struct Hxp5 : Weapon {
    Hxp5() : Weapon("hxp5", "hxp5Pool") {}
};

TEST_F(Hxp5, ShotsAimAtTheNearestEnemyAndAnEnemyAtTheModuleAimsStraightUp) {
    // From the module at (0, -3) this enemy is 5 units away and the far one about 8.1, so the aim
    // goes to (3, 1).
    Enemy({3, 1, 0});
    engine::GameObject& far = Enemy({-4, 4, 0});
    Battle(1, true);
    Step(5);
    engine::GameObject& shot = *Taken(modules::HxpShotKey).at(0);
    EXPECT_NEAR(Heading(shot.transform().rotation()), Heading(HeadingTo(At(), {3, 1, 0})), 1e-3);
    engine::Destroy(far);
    // At distance zero there is no direction to aim in; the shot must still get a real angle, and
    // 0 is straight up.
    Enemy(At());
    Step(91);
    engine::GameObject& up = *Taken(modules::HxpShotKey).at(0);
    const float r = up.transform().rotation();
    EXPECT_FALSE(std::isnan(r));
    EXPECT_EQ(Heading(r), 0);
}

struct HxpBare : Weapon {
    HxpBare() : Weapon("hxp5", "") {}
};

TEST_F(HxpBare, AMissingShotKeyCostsOneLinePerShotAndTheCountdownGoesOn) {
    auto& w = *this;
    // This pool exists but holds only the key "other", so a shot fails on its key and not on a
    // missing pool. The part under test is made after it; the fixture's own part was started
    // before there was a pool.
    auto& hitPool = w.e().CreateGameObject("pool").AddComponent<hxp5Pool>();
    hitPool.pools = {Pool{.tag = "other", .prefab = w.e().assets().GetTemplate("hxp_hit"), .size = 1}};
    w.Step();
    w.module = nullptr;
    engine::GameObject& part = w.Make("part_hxp5", {0, -3, 0});
    auto* m = part.GetComponent<WeaponModule>();
    w.Step();
    w.e().log().Clear();
    w.Battle(2, true);
    w.Step(5 + 91);
    EXPECT_EQ(m->volleysAt(2), 2);
    // Two volleys and the first one's repeat: one line each, not one per step.
    EXPECT_EQ(w.LogLinesWith(std::string(battle::UnknownKeyLogStart) + std::string(modules::HxpShotKey)), 3);
    EXPECT_EQ(m->failedRoutines(), 3);
}

struct Ppd5 : Weapon {
    Ppd5() : Weapon("ppd5", "ppd5Pool") {}
};

TEST_F(Ppd5, TheSweepRunsSixToTwentyOneAndBackThroughZero) {
    auto& w = *this;
    w.Battle(1, true);
    std::vector<float> angles;
    // Volleys come at step 5 and then every 8 steps, so 13 * 8 + 5 = 109 steps hold 14 of them,
    // enough for the 13 angles checked.
    for (int i = 0; i < 13 * 8 + 5; ++i) {
        w.Step();
        const auto out = w.Taken(modules::PpdShotKey);
        if (out.size() == 2) angles.push_back(Heading(out[0]->transform().rotation()));
    }
    // The angle changes by 3 a volley, starts at 6 and turns round at 21 and at 0. Only the first
    // shot of each pair is recorded.
    const std::vector<float> expected{6, 9, 12, 15, 18, 21, 18, 15, 12, 9, 6, 3, 0, 3};
    ASSERT_GE(angles.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_NEAR(angles[i], expected[i], 1e-4) << i;
}

struct Cjzy : Weapon {
    Cjzy() : Weapon("cjzy", "cjzyPool") {}
};

TEST_F(Cjzy, EightShotsInAWideningVAndAWallTurnOf95Degrees) {
    auto& w = *this;
    w.Battle(1, true);
    w.Step(5);
    const auto out = w.Taken(modules::CjzyShotKey1);
    ASSERT_EQ(out.size(), 8u);
    std::vector<float> headings;
    for (auto* s : out) headings.push_back(Heading(s->transform().rotation()));
    EXPECT_EQ(headings, (std::vector<float>{32, -32, 40, -40, 48, -48, 56, -56}));
    // The last shot leaves at -56, to the right; the wall adds 95 degrees, which gives 39, now
    // leaning left.
    engine::GameObject& right = *out[7];
    w.Box(battle::RightWallTag, right.transform().position(), {0.5f, 0.5f});
    w.Step();
    EXPECT_NEAR(Heading(right.transform().rotation()), 39, 1e-3);
}

struct Yg5 : Weapon {
    Yg5() : Weapon("yg5", "ygyh5Pool") {}
};

TEST_F(Yg5, ShotsRideWithTheModuleForASecondThenAimOnce) {
    auto& w = *this;
    w.Battle(1, true);
    w.Step(41);
    const auto out = w.Taken(modules::YgShotKey);
    ASSERT_EQ(out.size(), 3u);
    // While parented, the shots move with the module: shifting it to x = 1 takes the middle shot
    // along. After a second they lose the parent and aim; the enemy at (1, 3) is then straight
    // above the middle shot, so its heading is near 0.
    for (auto* s : out) EXPECT_EQ(s->transform().parent(), &w.module->transform());
    w.module->transform().SetPosition({1, -3, 0});
    w.Step();
    EXPECT_NEAR(out[1]->transform().position().x, 1, 1e-4);
    w.Enemy({1, 3, 0});
    w.Seconds(1);
    for (auto* s : out) {
        EXPECT_EQ(s->transform().parent(), nullptr);
        EXPECT_TRUE(s->GetComponent<ygyh5B1>()->moving());
    }
    EXPECT_NEAR(Heading(out[1]->transform().rotation()), 0, 2) << "the middle one is below the enemy";
}

struct Ymlzp5 : Weapon {
    Ymlzp5() : Weapon("ymlzp5", "ymlzp5Pool") {}
};

TEST_F(Ymlzp5, WithoutEnemiesAPairFliesToEightUnitsAheadOnMirrorCurves) {
    auto& w = *this;
    w.Battle(1, true);
    w.Step(41);
    const auto a = w.Taken(modules::YmlzpFirstKey1), b = w.Taken(modules::YmlzpSecondKey1);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    const CurveFlight& first = *a[0]->GetComponent<CurveFlight>();
    EXPECT_FLOAT_EQ(first.rate(), 1);
    EXPECT_NEAR(first.targetPoint().y, -3 + 8, 1e-4);
    EXPECT_FALSE(first.side());
    // At t = 0 the first key's control point lies 1.456 right of the 0.4 point.
    EXPECT_NEAR(first.controlPoint().x - w.At().x, 1.456f, 1e-3);
    w.Step(10);
    EXPECT_GT(a[0]->transform().position().x, w.At().x);
    EXPECT_LT(b[0]->transform().position().x, w.At().x);
    // With the ten steps above this makes 1.2 s, longer than a flight at rate 1 lasts.
    w.Seconds(1);
    EXPECT_FALSE(a[0]->activeSelf());
}

TEST_F(Ymlzp5, AnEnemyAtTheMissilesOwnPositionGivesAFiniteFlight) {
    auto& w = *this;
    // The distance to the target is zero, where a rate or direction derived from it could become
    // infinite or NaN and spread into the transform. Hence rate, position and rotation are each
    // checked.
    w.Enemy(w.At());
    w.Battle(1, true);
    w.Step(41);
    const auto a = w.Taken(modules::YmlzpFirstKey1);
    ASSERT_EQ(a.size(), 1u);
    const CurveFlight& m = *a[0]->GetComponent<CurveFlight>();
    EXPECT_TRUE(std::isfinite(m.rate()));
    w.Step(3);
    const engine::Vector3 p = a[0]->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(a[0]->transform().rotation()));
}

}  // namespace

namespace {

struct Ksgrb5 : Weapon {
    Ksgrb5() : Weapon("ksgrb5", "ksgrb5Pool") {}
};

TEST_F(Ksgrb5, TwoEmittersRiseFromPos1AndPos2DroppingAShotEvery150Ms) {
    Battle(1, true);
    Step(5);
    const auto emitters = Taken(modules::KsgrbEmitterKey);
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_NEAR(emitters[0]->transform().position().x, -0.65f, 1e-4);
    EXPECT_NEAR(emitters[1]->transform().position().x, 0.65f, 1e-4);
    std::vector<int> drops;  // frames after the launch that dropped a shot from each emitter
    for (int frame = 1; frame <= 21; ++frame) {
        Step();
        const std::size_t n = Taken(modules::KsgrbShotKey).size();
        if (n > 0) {
            EXPECT_EQ(n, 2u) << frame;
            drops.push_back(frame);
        }
    }
    // 0.1, 0.25 and 0.4 s after the emitters started, in whole frames of 0.02 s.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_GE(drops[0], 5);
    EXPECT_LE(drops[0], 6);
    // The gap of 0.15 s is 7.5 frames and so falls on 7 or 8; only two gaps together, 0.3 s, make
    // a whole 15. The loop's 21 frames reach just far enough for the third drop, at frame 20 or
    // 21.
    EXPECT_EQ(drops[2] - drops[0], 15);
    Seconds(1.2f);
    EXPECT_FALSE(emitters[0]->activeSelf()) << "past y = 5.5";
    EXPECT_FALSE(emitters[1]->activeSelf());
}

TEST_F(Ksgrb5, AnEmitterLaunchedAboveTheTopGoesOffBeforeItsFirstDrop) {
    // Above the limit of y = 5.5, so the emitters go off within two steps. Their first drop would
    // be due after 5 or 6 frames; the ten further steps show that an inactive emitter does not
    // make it.
    module->transform().SetPosition({0, 6, 0});
    Battle(1, true);
    Step(5);
    const auto emitters = Taken(modules::KsgrbEmitterKey);
    ASSERT_EQ(emitters.size(), 2u);
    Step(2);
    EXPECT_FALSE(emitters[0]->activeSelf());
    Step(10);
    EXPECT_EQ(Taken(modules::KsgrbShotKey).size(), 0u);
}

TEST_F(Xhdd5, TheFirstSalvoAfterALevelChangeIsThePreviousLevels) {
    Battle(4, true);
    Step(3);
    Battle(1, true);  // one more level-4 step: its countdown at 0.02
    Step(5);
    ASSERT_EQ(Taken(modules::XhddMissileKey).size(), 2u) << "the level-1 pair";
    Battle(4, true);
    Step();
    EXPECT_EQ(Taken(modules::XhddMissileKey).size(), 2u) << "level 4 fired the level-1 salvo";
    // Level 4's delayed pairs would follow 3, 5 and 7 steps after the first, so ten steps are
    // enough to see that none is coming.
    Step(10);
    EXPECT_EQ(Taken(modules::XhddMissileKey).size(), 0u) << "and no delayed pairs";
}

}  // namespace

namespace {

TEST_F(Xhdd5, WithoutEnemiesAMissileFliesStraightOnAtSixUnitsASecond) {
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::XhddMissileKey).at(0);
    Step(2);
    const engine::Vector3 a = m.transform().position();
    Step(10);
    const engine::Vector3 b = m.transform().position();
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 6 * 0.2f, 1e-3);
    // AngleOf measures from the x axis while a heading of 0 points up, hence the 90 degrees taken
    // off.
    EXPECT_NEAR(Heading(AngleOf(b, a) - 90), 42, 0.1f) << "along its launch heading";
}

TEST_F(Xhdd5, AMissileSteersOntoAnEnemyAfterItsFirstSearch) {
    // A wide enemy: the turn rate starts near 150°/s, so a missile at 10 units/s turns wide.
    engine::GameObject& enemy = Enemy({2, 1.5f, 0}, {1.6f, 1.2f});
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::XhddMissileKey).at(1);  // the right one
    // 0.28 s and then 0.32 s lie one step on each side of 0.3 s, when the first search takes
    // place.
    Seconds(0.28f);
    EXPECT_FALSE(m.GetComponent<xhddB1>()->hasTarget()) << "it searches from 0.3 s on";
    Seconds(0.04f);
    EXPECT_EQ(m.GetComponent<xhddB1>()->target(), &enemy);
    Seconds(1);
    EXPECT_FALSE(m.activeSelf()) << "it reached the enemy";
}

struct Yg5Max : Weapon {
    Yg5Max() : Weapon("yg5", "ygyh5Pool") {}
};

TEST_F(Yg5Max, LevelFiveFillsAllSixPointsWithTheLevelFiveKey) {
    Battle(5, true, true);
    Step(20);
    const auto out = Taken(modules::YgMaxShotKey);
    ASSERT_EQ(out.size(), 6u);
    // Shots are spawned in the order of the module's children, so shot i must stand at child i.
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i]->transform().position().x, module->transform().GetChild(int(i)).position().x, 1e-4);
    EXPECT_TRUE(Taken(modules::YgShotKey).empty());
}

}  // namespace
