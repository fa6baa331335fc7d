#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotMover.h"
#include "game/planes/Texts.h"
#include "game/planes/sssy5Control.h"

using namespace game;

namespace {

const std::string kStream(planes::SssyStreamKey);
const std::string kPiercing(planes::SssyPiercingStreamKey);
const std::string kBurst(planes::SssyBurstKey);
const std::string kFan(planes::SssyFanKey);

struct Sssy : PlaneWithPool {
    Sssy() : PlaneWithPool("plane_sssy5", "zyhjPool") {}
    sssy5Control& plane5() { return *static_cast<sssy5Control*>(hull); }
    engine::Transform& FirePoint(int i) const { return Child({0, 0, i}); }
    // The class of the one shot behaviour a copy carries.
    static std::string MoverOf(const engine::GameObject& shot) {
        const auto movers = shot.GetComponents<ShotMover>();
        return movers.size() == 1 ? std::string(movers[0]->typeName()) : "(" + std::to_string(movers.size()) + ")";
    }
    // Copies fired from fire points with the points' own heading, each with one behaviour.
    void ExpectShots(const std::vector<engine::GameObject*>& shots, const std::vector<int>& points,
                     const std::vector<std::string>& movers, float speed) {
        ASSERT_EQ(shots.size(), points.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const engine::Transform& fp = FirePoint(points[i]);
            EXPECT_NEAR(Heading(shots[i]->transform().rotation() - fp.rotation()), 0, 1e-3) << i;
            ExpectLeftAlongHeading(*shots[i], fp.position(), speed * 0.02f);
            EXPECT_EQ(MoverOf(*shots[i]), movers[i]) << i;
        }
    }
    // The headings of a fan's eight shots: four at fire point 24, then four at 25.
    static std::vector<float> Headings(const std::vector<engine::GameObject*>& fan) {
        std::vector<float> out;
        for (const engine::GameObject* shot : fan) out.push_back(Heading(shot->transform().rotation()));
        return out;
    }
};

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Level {
    int level;
    std::vector<int> streamPoints;
    std::vector<std::string> streamMovers;
    int streamSteps;
    std::vector<int> burstPoints;
    int burstSteps;
};

class Beats : public Sssy, public ::testing::WithParamInterface<Level> {};

TEST_P(Beats, AStreamAndABurstFiredThriceEachOnItsOwnPeriod) {
    const Level L = GetParam();
    const std::vector<std::string> straight(L.burstPoints.size(), "StraightBullet");
    Battle(L.level, true);
    std::vector<int> streamSteps;
    std::vector<int> burstSteps;
    for (int step = 1; step <= 5 + L.burstSteps; ++step) {
        const HandOuts taken = StepTaking();
        if (taken.contains(kStream)) {
            streamSteps.push_back(step);
            ExpectShots(taken.at(kStream), L.streamPoints, L.streamMovers, 15);
        }
        if (taken.contains(kBurst)) {
            burstSteps.push_back(step);
            ExpectShots(taken.at(kBurst), L.burstPoints, straight, 5);
        }
        EXPECT_FALSE(taken.contains(kPiercing) || taken.contains(kFan));
    }
    // 0.1 s of firing time: the stream and the burst in the same step; then each on its period.
    ASSERT_FALSE(streamSteps.empty());
    EXPECT_EQ(streamSteps[0], 5);
    for (std::size_t i = 1; i < streamSteps.size(); ++i) EXPECT_EQ(streamSteps[i] - streamSteps[i - 1], L.streamSteps);
    EXPECT_EQ(int(streamSteps.size()), 1 + L.burstSteps / L.streamSteps);
    // The burst, its repeats 0.15 s and 0.3 s later, and the next burst one period on.
    EXPECT_EQ(burstSteps, (std::vector<int>{5, 5 + 8, 5 + 15, 5 + L.burstSteps}));
}

const std::vector<int> kStream1{16, 17, 22, 23};
const std::vector<int> kStream2{16, 17, 18, 21, 22, 23};
const std::vector<int> kStream3{16, 17, 18, 19, 20, 21, 22, 23};
const std::vector<std::string> kMovers1{"zyhjb1", "zyhjb2", "zyhjb2", "zyhjb1"};
const std::vector<std::string> kMovers2{"zyhjb1", "zyhjb2", "zyhjb3", "zyhjb3", "zyhjb2", "zyhjb1"};
const std::vector<std::string> kMovers3{"zyhjb1", "zyhjb2", "zyhjb3", "zyhjb4", "zyhjb4", "zyhjb3", "zyhjb2", "zyhjb1"};

INSTANTIATE_TEST_SUITE_P(Table, Beats,
                         ::testing::Values(Level{1, kStream1, kMovers1, 8, Range(0, 3) + Range(8, 11), 101},
                                           Level{2, kStream2, kMovers2, 7, Range(0, 5) + Range(8, 13), 91},
                                           Level{3, kStream3, kMovers3, 6, Range(0, 15), 76},
                                           Level{4, kStream3, kMovers3, 6, Range(0, 15), 61}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

TEST_F(Sssy, FullPowerFiresThePiercingStreamAndTheFanAtOnceThenOnTheirPeriods) {
    Battle(5, true);
    std::vector<int> streamSteps;
    std::vector<int> fanSteps;
    std::vector<std::vector<float>> headings;
    for (int step = 1; step <= 12; ++step) {
        const HandOuts taken = StepTaking();
        if (taken.contains(kPiercing)) {
            streamSteps.push_back(step);
            ExpectShots(taken.at(kPiercing), kStream3,
                        {"zyhjb4", "PiercingBulletFast", "PiercingBullet", "PiercingBulletFast", "PiercingBulletFast",
                         "PiercingBullet", "PiercingBulletFast", "zyhjb4"},
                        21);
        }
        if (taken.contains(kFan)) {
            fanSteps.push_back(step);
            const auto& fan = taken.at(kFan);
            ASSERT_EQ(fan.size(), 8u);
            for (std::size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(MoverOf(*fan[i]), "StraightBulletMedium");
                ExpectLeftAlongHeading(*fan[i], FirePoint(i < 4 ? 24 : 25).position(), 10 * 0.02f);
            }
            headings.push_back(Headings(fan));
        }
        EXPECT_FALSE(taken.contains(kStream) || taken.contains(kBurst));
    }
    // Both countdowns start at 0: the first step fires both.
    EXPECT_EQ(streamSteps, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(fanSteps, (std::vector<int>{1, 3, 5, 7, 9, 11}));
    // The first fan: A and -A straight up, D at +145 and -145, backwards; then A 5, B 40, C 50, D 149.
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(headings[0], (std::vector<float>{0, 45, 45, 145, 0, -45, -45, -145}));
    EXPECT_EQ(headings[1], (std::vector<float>{5, 40, 50, 149, -5, -40, -50, -149}));
}

// The angles as the fans use them: a triangle wave from `first`, turning at `low` and `high`.
std::vector<float> Sweep(float first, float step, bool rising, float low, float high, int n) {
    std::vector<float> out;
    float a = first;
    for (int i = 0; i < n; ++i) {
        out.push_back(a);
        if (rising && a + step > high) rising = false;
        if (!rising && a - step < low) rising = true;
        a += rising ? step : -step;
    }
    return out;
}

TEST_F(Sssy, TheFanAnglesSweepBetweenTheirBoundsAndCarryOverFromOneStayToTheNext) {
    constexpr int kFans = 40;
    // D starts below its range and then turns at 173 and 149.
    const std::vector<std::vector<float>> expected{Sweep(0, 5, true, 0, 90, kFans), Sweep(45, 5, false, 0, 90, kFans),
                                                   Sweep(45, 5, true, 30, 120, kFans),
                                                   Sweep(145, 4, true, 149, 173, kFans)};
    EXPECT_EQ(
        std::vector<float>(expected[3].begin(), expected[3].begin() + 17),
        (std::vector<float>{145, 149, 153, 157, 161, 165, 169, 173, 169, 165, 161, 157, 153, 149, 153, 157, 161}));
    Battle(5, true);
    int fans = 0;
    while (fans < kFans) {
        if (fans == 10) {
            Battle(4, true);  // the angles keep while the level is below full power
            Step(30);
            Battle(5, true);
        }
        const HandOuts taken = StepTaking();
        if (!taken.contains(kFan)) continue;
        const std::vector<float> h = Headings(taken.at(kFan));
        for (std::size_t a = 0; a < 4; ++a) {
            EXPECT_EQ(h[a], expected[a][std::size_t(fans)]) << "angle " << a << " fan " << fans;
            EXPECT_EQ(h[4 + a], -expected[a][std::size_t(fans)]) << "angle " << a << " fan " << fans;
        }
        ++fans;
    }
}

TEST_F(Sssy, ABurstsRepeatsFireTheSameBurstWhenThePowerHasFallen) {
    Battle(2, true);
    Taking(4);
    ASSERT_EQ(StepTaking().at(kBurst).size(), 12u);  // BNorSg2
    Battle(1, true);
    // Level 1's own bursts of 8 come as well, on their own countdown.
    std::vector<std::size_t> bursts;
    for (const auto& [step, taken] : Taking(20))
        if (taken.contains(kBurst)) bursts.push_back(taken.at(kBurst).size());
    EXPECT_EQ(std::count(bursts.begin(), bursts.end(), 12u), 2);
    EXPECT_EQ(std::count(bursts.begin(), bursts.end(), 8u), int(bursts.size()) - 2);
}

TEST_F(Sssy, ABurstsRepeatsFireWithFiringOffWhileNoCountdownMoves) {
    Battle(3, true);
    Taking(4);
    ASSERT_TRUE(StepTaking().contains(kBurst));
    Battle(3, false);
    const float stream = hull->countdownOf(3);
    const auto off = Taking(30);
    ASSERT_EQ(off.size(), 2u);
    for (const auto& [step, taken] : off) {
        EXPECT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken.at(kBurst).size(), 16u);
    }
    EXPECT_EQ(hull->countdownOf(3), stream);
}

TEST_F(Sssy, LevelFourStreamsOnItsOwnCountdownAfterLevelThree) {
    Battle(3, true);
    Taking(8);  // level 3 fired at step 5; its stream countdown stands at 0.06
    Battle(4, true);
    std::vector<int> streams;
    for (const auto& [step, taken] : Taking(5))
        if (taken.contains(kStream)) {
            streams.push_back(step);
            ExpectShots(taken.at(kStream), kStream3, kMovers3, 15);
        }
    EXPECT_EQ(streams, std::vector<int>{5});  // level 4's own 0.1 s, not level 3's rest
}

TEST_F(Sssy, AMissingKeyEndsOnlyItsRoutineAndTheRestGoesOn) {
    pool->queues.erase(kStream);
    Battle(3, true);
    auto volleys = Taking(5 + 16);
    ASSERT_FALSE(volleys.empty());
    EXPECT_EQ(volleys[0].first, 5);
    EXPECT_FALSE(volleys[0].second.contains(kStream));
    EXPECT_EQ(volleys[0].second.at(kBurst).size(), 16u);
    EXPECT_EQ(volleys.size(), 3u);                         // the burst and its repeats
    EXPECT_EQ(UnknownKeyLines(planes::SssyStreamKey), 3);  // at steps 5, 11 and 17, once each
    // Bursts without their key: the repeats are still scheduled and each fails on its own.
    pool->queues.erase(kBurst);
    e().log().Clear();
    Battle(4, true);
    Taking(5 + 15);
    EXPECT_EQ(UnknownKeyLines(planes::SssyBurstKey), 3);
    // A fan without its key leaves the angles where they were.
    pool->queues.erase(kFan);
    Battle(5, true);
    Taking(10);
    EXPECT_EQ(plane5().fanAngle(0).value, 0);
    EXPECT_EQ(plane5().fanAngle(3).value, 145);
    EXPECT_TRUE(plane5().fanAngle(3).rising);
    EXPECT_GT(ActiveOf(kPiercing), 0);
}

}  // namespace
