#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "ModuleFixture.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "game/battle/Aim.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

using namespace game;

namespace {

constexpr std::array<float, 5> kPeriods{0.06f, 0.12f, 0.6f, 1.8f, 0.7f};

// A weapon module on the frame whose volleys only note the step they came in; with `Takes` each
// volley also takes one copy of "probe" from an xhdd5Pool.
template <bool MaxAnimation, bool AtStep>
class Probe final : public WeaponModule {
public:
    std::vector<std::pair<int, int>> fired;  // (level, step)
    int steps = 0;
    int maxStarts = 0;
    bool takes = false;

    Probe()
        : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(xhdd5Pool::Instance()); },
                        .copiesAtStep = AtStep,
                        .maxAnimation = MaxAnimation}) {
        for (int level = 1; level <= 5; ++level)
            SetLevel(level, {.initial = 0.1f, .period = kPeriods[std::size_t(level - 1)]},
                     [this, level] { Fire(level); });
    }
    void FixedUpdate() override {
        ++steps;
        WeaponModule::FixedUpdate();
    }
    using WeaponModule::ShareCountdown;
    static void Reflect(engine::Reflection<Probe>& r) { r.template base<WeaponModule>(); }
    // Steps between the volleys fired so far at `level`, the first counted from `from`.
    std::vector<int> Gaps(int from = 0) const {
        std::vector<int> out;
        int last = from;
        for (const auto& [level, step] : fired) {
            out.push_back(step - last);
            last = step;
        }
        return out;
    }

protected:
    void OnMaxAnimationStart() override { ++maxStarts; }

private:
    void Fire(int level) {
        if (takes) Take("probe", transform().position());
        fired.emplace_back(level, steps);
    }
};

using PlainProbe = Probe<false, false>;
using MaxProbe = Probe<true, false>;
using StepProbe = Probe<false, true>;

struct Frame : ModuleTest {
    Frame() {
        e().registry().Add<PlainProbe>("PlainProbe");
        e().registry().Add<MaxProbe>("MaxProbe");
        e().registry().Add<StepProbe>("StepProbe");
    }
    template <class P>
    P& Add() {
        engine::GameObject& go = e().CreateGameObject("probe");
        go.transform().SetPosition({0, -3, 0});
        if constexpr (std::is_same_v<P, MaxProbe>)
            go.AddComponent<engine::Animator>().controller = engine::AnimationService::Get().LoadController("module");
        P& p = go.AddComponent<P>();
        Step();
        return p;
    }
    bool InState(const engine::GameObject& go, const char* state) {
        return go.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(state);
    }
};

// A level's countdown in float32 steps of 0.02: the first volley when 0.1 has run down (5 steps),
// then the smallest whole number of steps whose sum reaches the period.
struct Period {
    int level;
    float period;
    int steps;
};
std::ostream& operator<<(std::ostream& os, const Period& p) { return os << "level " << p.level; }

class Periods : public Frame, public ::testing::WithParamInterface<Period> {};

TEST_P(Periods, FireAfterTheFirstCountdownThenEveryWholeNumberOfStepsThatReachesThePeriod) {
    const Period& p = GetParam();
    auto& probe = Add<PlainProbe>();
    Battle(p.level, true);
    const int from = probe.steps;
    Step(5 + 3 * p.steps);
    const std::vector<int> gaps = probe.Gaps(from);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_EQ(gaps[0], 5);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], p.steps) << i;
    for (const auto& [level, step] : probe.fired) EXPECT_EQ(level, p.level);
    EXPECT_EQ(probe.volleysAt(p.level), 4);
}

INSTANTIATE_TEST_SUITE_P(Float32, Periods,
                         ::testing::Values(Period{1, 0.06f, 3}, Period{2, 0.12f, 6}, Period{3, 0.6f, 31},
                                           Period{4, 1.8f, 91}, Period{5, 0.7f, 36}));

TEST_F(Frame, EachLevelKeepsItsOwnRemainderWhileAnotherLevelRuns) {
    auto& probe = Add<PlainProbe>();
    Battle(3, true);
    Step(5 + 10);  // the first level-3 volley, then 10 of its 31 steps
    ASSERT_EQ(probe.fired.size(), 1u);
    Battle(4, true);
    Step(6);  // level 4 fires its first volley (5 steps) and moves on
    ASSERT_EQ(probe.fired.size(), 2u);
    EXPECT_EQ(probe.fired[1].first, 4);
    Battle(3, true);
    const int back = probe.steps;
    Step(30);
    ASSERT_EQ(probe.fired.size(), 3u);
    EXPECT_EQ(probe.fired[2].first, 3);
    // 31 steps in all at level 3: the frame of each level change spent one step at the old level.
    EXPECT_EQ(probe.fired[2].second - back, 31 - 10 - 1);
}

TEST_F(Frame, FireOffHoldsTheCountdownWhereItStood) {
    auto& probe = Add<PlainProbe>();
    Battle(3, true);
    Step(5 + 20);
    const float held = probe.countdownOf(3);
    Battle(3, false);
    Step(100);
    EXPECT_EQ(probe.fired.size(), 1u);
    EXPECT_FLOAT_EQ(probe.countdownOf(3), held - 0.02f);  // the frame that switched fire off
    Battle(3, true);
    Step(8);
    EXPECT_EQ(probe.fired.size(), 1u);
    Step(2);
    EXPECT_EQ(probe.fired.size(), 2u);
}

TEST_F(Frame, ALevelOutsideOneToFiveFiresNothing) {
    auto& probe = Add<PlainProbe>();
    for (int level : {0, 6}) {
        Battle(level, true);
        Step(50);
    }
    EXPECT_TRUE(probe.fired.empty());
}

TEST_F(Frame, LevelsSharingACountdownContinueOneRemainder) {
    auto& probe = Add<PlainProbe>();
    probe.ShareCountdown(4, 3);
    Battle(3, true);
    Step(5 + 10);
    Battle(4, true);
    const int from = probe.steps;
    Step(100);
    ASSERT_GE(probe.fired.size(), 2u);
    // Level 4 picked up level 3's countdown, then refilled it with its own period.
    EXPECT_EQ(probe.fired[1].first, 4);
    EXPECT_EQ(probe.fired[1].second - from, 31 - 10 - 1);
    EXPECT_FLOAT_EQ(probe.countdownOf(3), probe.countdownOf(4));
}

TEST_F(Frame, StateCopiedAtTheStepIsSeenOneFrameEarlierThanStateCopiedEachFrame) {
    auto& atStep = Add<StepProbe>();
    auto& perFrame = Add<PlainProbe>();
    gm->LEVEL = 1;
    gm->FIRE = true;
    Step(5);
    EXPECT_EQ(atStep.fired.size(), 1u);
    EXPECT_TRUE(perFrame.fired.empty());
    Step();
    EXPECT_EQ(perFrame.fired.size(), 1u);
}

TEST_F(Frame, AFailedVolleyIsCountedAndTheCountdownGoesOnAsIfItFired) {
    auto& probe = Add<PlainProbe>();  // the scene holds no xhdd5Pool
    probe.takes = true;
    Battle(1, true);
    Step(5 + 3 * 3);
    EXPECT_TRUE(probe.fired.empty());
    EXPECT_EQ(probe.volleysAt(1), 4);
    EXPECT_EQ(probe.failedRoutines(), 4);
}

TEST_F(Frame, MaxAnimationStartsOnTheFirstStepAtLevelFiveWithMaxEvenWithFireOff) {
    auto& probe = Add<MaxProbe>();
    Battle(4, true);
    Step(3);
    EXPECT_TRUE(probe.armed());
    Battle(5, false, true);
    EXPECT_EQ(probe.maxStarts, 0) << "the frame copies the state after its step";
    Step();
    EXPECT_EQ(probe.maxStarts, 1);
    EXPECT_TRUE(InState(probe.gameObject(), "Max"));
    EXPECT_FALSE(probe.armed());
    EXPECT_TRUE(probe.fired.empty() || probe.fired.back().first == 4);
    // Level down before allowEnding: no end yet; allowEnding (2 s) lets it follow.
    Battle(4, false, false);
    Step(10);
    EXPECT_TRUE(InState(probe.gameObject(), "Max"));
    Seconds(1.5f);
    EXPECT_TRUE(InState(probe.gameObject(), "Max"));
    Seconds(0.5f);
    EXPECT_TRUE(InState(probe.gameObject(), "Idle"));
    EXPECT_TRUE(probe.armed());
    EXPECT_FALSE(probe.seenLevel5());
}

TEST_F(Frame, MaxAnimationEndsOnceAndStartsAgainOnlyWhenRearmed) {
    auto& probe = Add<MaxProbe>();
    Battle(5, true, true);
    Step();
    EXPECT_EQ(probe.maxStarts, 1);
    Step(10);
    EXPECT_EQ(probe.maxStarts, 1) << "not armed again while at level 5";
    Battle(4, true, false);
    Step();
    EXPECT_TRUE(InState(probe.gameObject(), "Idle"));
    EXPECT_FALSE(probe.seenLevel5());
    Step(5);
    EXPECT_TRUE(InState(probe.gameObject(), "Idle")) << "the end comes once";
    Battle(5, true, true);
    Step();
    EXPECT_EQ(probe.maxStarts, 2);
    // MAX off and on again at level 5: nothing re-arms it without a step below 5.
    Battle(5, true, false);
    Battle(5, true, true);
    Step();
    EXPECT_EQ(probe.maxStarts, 2);
}

// AngleOf measures a - b from +x; a zero vector aims straight up.
struct Aim {
    engine::Vector3 a, b;
    float angle;
};
class Angles : public ::testing::TestWithParam<Aim> {};

TEST_P(Angles, MeasureTheVectorFromBToAFromPlusX) {
    const Aim& c = GetParam();
    EXPECT_FLOAT_EQ(AngleOf(c.a, c.b), c.angle);
    EXPECT_FLOAT_EQ(HeadingTo(c.a, c.b), c.angle + 90);
}

INSTANTIATE_TEST_SUITE_P(Vectors, Angles,
                         ::testing::Values(Aim{{1, 0, 0}, {0, 0, 0}, 0}, Aim{{0, 1, 0}, {0, 0, 0}, 90},
                                           Aim{{-1, 0, 0}, {0, 0, 0}, 180}, Aim{{0, -1, 0}, {0, 0, 0}, -90},
                                           Aim{{2, 3, 0}, {1, 2, 5}, 45}, Aim{{1, 1, 0}, {1, 1, 0}, -90}));

TEST(Angles, ZeroVectorGivesNoNaNHeading) { EXPECT_EQ(HeadingTo({0.5f, -3, 0}, {0.5f, -3, 0}), 0); }

// The weapon-module pools: an unknown key is one log line and no copy; the parking ones put a
// returned copy at (-5, -5) and every one keeps it last among its siblings.
TEST_F(Frame, ModulePoolsLogAnUnknownKeyAndParkAsTheirVariantSays) {
    auto make = [&](auto* tag) -> KeyedPool& {
        using P = std::remove_pointer_t<decltype(tag)>;
        auto& pool = e().CreateGameObject("pool").AddComponent<P>();
        pool.pools = {Pool{.tag = "probe", .prefab = e().assets().GetTemplate("hittest_shot_fuwuqi"), .size = 2}};
        return pool;
    };
    KeyedPool& plain = make(static_cast<xhdd5Pool*>(nullptr));
    KeyedPool& parking = make(static_cast<ygyh5Pool*>(nullptr));
    Step();
    e().log().Clear();
    EXPECT_EQ(plain.SpawnFromPool("none", {}, 0), nullptr);
    EXPECT_EQ(LogLinesWith("none"), 1);
    for (KeyedPool* pool : {&plain, &parking}) {
        engine::GameObject* copy = pool->SpawnFromPool("probe", {1, 1, 0}, 30);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().rotation(), 30);
        pool->ReturnToPool(*copy, "probe");
        EXPECT_FALSE(copy->activeSelf());
        const engine::Vector3 at = copy->transform().position();
        EXPECT_EQ(at.x, pool == &parking ? -5 : 1);
    }
}

}  // namespace
