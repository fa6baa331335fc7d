#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WeaponRig.h"
#include "game/modules/xxmc5Control.h"
#include "game/modules/xxmc5b1.h"

using namespace game;

namespace {

struct Drill : WeaponTest {
    xxmc5Control* m = nullptr;
    Drill() { m = &Equip<xxmc5Control>("part_xxmc5", "xxmc5Pool"); }
    // The first drill of `level`, after its volley's frame.
    engine::GameObject& FirstDrill(int level) {
        auto shots = FireFor(level, modules::XxmcShotKeys[std::size_t(level - 1)]);
        EXPECT_EQ(shots.size(), 1u);
        return *shots.at(0);
    }
};

// Where the enemies stand (the module at (0, -3)) and the turn the drill gets.
struct Aim {
    const char* name;
    std::vector<engine::Vector3> enemies;
    float turn;
};
std::ostream& operator<<(std::ostream& os, const Aim& a) { return os << a.name; }

class Aims : public Drill, public ::testing::WithParamInterface<Aim> {};

TEST_P(Aims, TheDrillHeadsFromTheModuleToTheNearestEnemy) {
    for (const engine::Vector3& at : GetParam().enemies) Enemy(at);
    engine::GameObject& shot = FirstDrill(2);
    EXPECT_NEAR(shot.transform().rotation(), GetParam().turn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Aims,
    ::testing::Values(Aim{"Above", {{0, 2, 0}}, 0}, Aim{"Right", {{2, -3, 0}}, 270},
                      Aim{"NearerWins", {{0, 3, 0}, {1, -2, 0}}, -45},
                      Aim{"TieKeepsTheFirstListed", {{-1, -2, 0}, {1, -2, 0}}, 45},
                      // Farther than the start value of 999 (about 31.6 units): the first listed one.
                      Aim{"AllFarAway", {{40, -3, 0}, {0, 40, 0}}, 270}, Aim{"None", {}, 0}));

// ttt grows from 1.4 on every moving step: 0.04 for the level-5 drill, 0.006 for the others.
TEST_F(Drill, TheDrillMovesFromTheNextFrameAndRampsByItsLevel) {
    for (auto [level, ttt] : {std::pair{5, 1.8f}, std::pair{1, 1.46f}}) {
        engine::GameObject& shot = FirstDrill(level);
        auto& d = *shot.GetComponent<xxmc5b1>();
        EXPECT_FALSE(d.go);
        const float y = shot.transform().position().y;
        Step();
        EXPECT_TRUE(d.go && d.go2) << "settimeOut ran in this frame's calls";
        EXPECT_EQ(shot.transform().position().y, y);
        Step(9);
        const float before = shot.transform().position().y;
        Step();
        EXPECT_FALSE(d.go2);
        EXPECT_FLOAT_EQ(d.ttt, ttt) << "level " << level;
        EXPECT_NEAR(shot.transform().position().y - before, 5 * ttt * 0.02f, 1e-5f);
        Step(100);
    }
}

// Inside an enemy the drill moves at a quarter of its speed and throws one spark per step after
// the one it entered in; leaving restores the speed.
TEST_F(Drill, SlowsInsideAnEnemySparksOnEveryStayAndSpeedsUpOnLeaving) {
    engine::GameObject& shot = FirstDrill(3);  // no enemy yet: straight up
    auto& d = *shot.GetComponent<xxmc5b1>();
    Enemy(shot.transform().position() + engine::Vector3{0, 1, 0}, {0.6f, 0.3f});
    Watch sparks = Mark(*pool);
    struct Frame {
        float dy, ttt, suaijian;
        std::size_t sparks;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < 40; ++i) {
        const float y = shot.transform().position().y;
        Step();
        frames.push_back(
            {shot.transform().position().y - y, d.ttt, d.suaijian, Since(sparks, modules::XxmcSparkKey).size()});
    }
    std::size_t enter = 0, exit = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (!enter && frames[i].suaijian == 0.25f) enter = i;
        if (enter && !exit && frames[i].suaijian == 1) exit = i;
    }
    ASSERT_GT(enter, 0u);
    ASSERT_GT(exit, enter + 2);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        const bool slowed = i > enter && i <= exit;
        if (i > 1) {
            EXPECT_NEAR(f.dy, 5 * f.ttt * (slowed ? 0.25f : 1) * 0.02f, 1e-5f) << i;
        }
        EXPECT_EQ(f.sparks, i > enter && i < exit ? 1u : 0u) << i;
    }
}

TEST_F(Drill, OnlyTheBoundaryReturnsTheDrillWithOneLogLine) {
    engine::GameObject& shot = FirstDrill(5);
    Step(80);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(LogLinesWith(modules::XxmcReturnLog), 1);
}

}  // namespace
