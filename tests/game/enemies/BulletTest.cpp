/*
 * Fires bullets from the battle's pool and checks how enB1 moves them, ramps their speed and sends
 * them back. The pooled tests get a bullet from Fire, reach its enB1 through Mover, and then
 * either call ADD by hand to count ramp ticks or step frames to see real timing and contacts. A
 * returned bullet shows up as an inactive object parked at (-5, -5, 0). The last test builds a
 * bare engine instead of the stage, so there is no pool to return to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StageFixture.h"
#include "game/enemies/enB1.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Bullets : StageTest {
    GameObject& Fire(std::string_view key, Vector3 at, float rotation = 0) {
        GameObject* b = bullets().SpawnFromPool(key, at, rotation);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    static enB1& Mover(GameObject& b) { return *b.GetComponent<enB1>(); }
};

TEST_F(Bullets, RampsStepInSinglePrecisionAndEndOnTheFirstTickAtOrAboveTheEnd) {
    struct Case {
        float start, end, step;
        std::vector<std::pair<int, float>> after;  // speed after so many ticks
        // One more than the tick that reaches the end, because reaching it and stopping are
        // separate ticks: from 1 to 3.5 by 1 the speed goes 2, 3, 4, and the 4th tick finds 4 at
        // or above 3.5 and stops. The overshoot to 4 stays.
        int endingTick;                            // the tick that finds the end reached
    };
    // The last two cases start at or above their end, so the first tick stops them with the speed
    // untouched. A falling ramp from 5 to 2 therefore stays at 5.
    const std::vector<Case> cases{
        {1, 3.5f, 1, {{1, 2}, {2, 3}, {3, 4}}, 4},
        // Backwards first: through 0 on the 15th tick, 4 on the 35th.
        {-3, 4, 0.2f, {{14, -0.199999616f}, {15, 3.87430191e-07f}, {35, 4.00000095f}}, 36},
        {3, 3, 0.5f, {{1, 3}}, 1},
        {5, 2, 1, {{1, 5}}, 1},
    };
    for (const Case& c : cases) {
        enB1& m = Mover(Fire(enemies::StraightShotKey, {0, 0, 1}));
        m.SetRamp(c.start, c.end, c.step);
        // Without a scheduled ramp the loop below would run zero times.
        ASSERT_TRUE(m.IsInvoking(enemies::RampStepMethod));
        int ticks = 0;
        std::size_t next = 0;
        // The cap of 100 keeps a ramp that never ends from hanging the test.
        while (m.IsInvoking(enemies::RampStepMethod) && ticks < 100) {
            m.ADD();
            ++ticks;
            if (next < c.after.size() && c.after[next].first == ticks) {
                EXPECT_FLOAT_EQ(m.speed, c.after[next].second) << c.start << " tick " << ticks;
                ++next;
            }
        }
        EXPECT_EQ(ticks, c.endingTick) << c.start << " to " << c.end;
        EXPECT_EQ(next, c.after.size());
    }
}

TEST_F(Bullets, RampTicksComeEveryFourHundredthsFromTheNextFrameAndAZeroStepKeepsTicking) {
    enB1& m = Mover(Fire(enemies::StraightShotKey, {0, 0, 1}));
    m.SetRamp(1, 2, 0.25f);
    EXPECT_EQ(m.speed, 1);
    // Due at 0, 0.04, 0.08, ... s: the first in the next frame's pass.
    const std::vector<float> speeds{1.25f, 1.5f, 1.5f, 1.75f, 1.75f, 2, 2, 2};
    // Frames are 0.02 s, so ticks land in frames 1, 2, 4 and 6, which explains the repeated
    // values. The tick in frame 8 changes nothing but ends the ramp, as checked next.
    for (float s : speeds) {
        Step();
        EXPECT_FLOAT_EQ(m.speed, s);
    }
    EXPECT_FALSE(m.IsInvoking(enemies::RampStepMethod));

    enB1& flat = Mover(Fire(enemies::StraightShotKey, {1, 0, 1}));
    // With a step of 0 the speed never gets from 2 to 3, so the end check never succeeds.
    flat.SetRamp(2, 3, 0);
    Step(40);
    EXPECT_EQ(flat.speed, 2);
    EXPECT_TRUE(flat.IsInvoking(enemies::RampStepMethod));
}

TEST_F(Bullets, FlyAlongTheirOwnDownAxisAtTheirSpeed) {
    GameObject& b = Fire(enemies::AimedShotKey, {0, 2, 1}, 90);  // down axis points to +x
    Mover(b).speed = 3;
    // Ten frames of 0.02 s at speed 3 cover 0.6.
    Step(10);
    EXPECT_NEAR(b.transform().position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, 2, 1e-4f);

    GameObject& back = Fire(enemies::AimedShotKey, {0, 0, 1});
    Mover(back).speed = -2;  // a negative speed moves it up
    Step(5);
    EXPECT_NEAR(back.transform().position().y, 0.2f, 1e-4f);
}

TEST_F(Bullets, LeaveThePlayAreaOnlyOnceBeyondItsEdges) {
    struct Case {
        Vector3 at;
        bool returned;
    };
    const std::vector<Case> cases{
        {{5, 0, 1}, false},    {{-5, 0, 1}, false},    {{0, -6, 1}, false},    {{0, 6, 1}, false},
        {{5.01f, 0, 1}, true}, {{-5.01f, 0, 1}, true}, {{0, -6.01f, 1}, true}, {{0, 6.01f, 1}, true},
    };
    // With the boundary object off, a return can come only from the bullet's own position check.
    // The edges themselves, x = ±5 and y = ±6, still count as inside.
    e().Find("Boundary")->SetActive(false);
    for (const Case& c : cases) {
        GameObject& b = Fire(enemies::AimedShotKey, c.at);
        // Standing still, the bullet is tested exactly where the case puts it.
        Mover(b).speed = 0;
        Step();
        EXPECT_EQ(!b.activeSelf(), c.returned) << c.at.x << ", " << c.at.y;
        if (c.returned) {
            EXPECT_EQ(b.transform().position(), (Vector3{-5, -5, 0}));
        }
    }
}

TEST_F(Bullets, GoBackToThePoolOnThePlayersSideAndPassEverythingElse) {
    struct Case {
        std::string_view tag;
        bool returned;
    };
    const std::vector<Case> cases{
        {battle::PlayerTag, true},   {battle::ShieldTag, true},       {battle::BoundaryTag, true},
        {battle::EnemyTag, false},   {battle::EnemyBulletTag, false}, {battle::PlaneShotTag, false},
        {battle::LevelUpTag, false},
    };
    float x = -2;
    for (const Case& c : cases) {
        GameObject& other = e().CreateGameObject("other");
        other.tag = c.tag;
        // The target is at z 0 and the bullet at z 1; 2D contacts ignore the difference.
        other.transform().SetPosition({x, 1, 0});
        other.AddComponent<engine::CircleCollider2D>().isTrigger = true;
        GameObject& b = Fire(enemies::AimedShotKey, {x, 1, 1});
        Mover(b).speed = 0;
        Step();
        EXPECT_EQ(!b.activeSelf(), c.returned) << c.tag;
        // Earlier targets stay in the scene, so each case moves 0.6 to the right to keep its
        // bullet clear of them.
        x += 0.6f;
    }
}

TEST(BulletWithoutBattle, IsOnlyDeactivatedWhereItIsWhenNoPoolTakesItBack) {
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    engine::RegisterPhysicsTypes(e.registry());
    RegisterEnemyTypes(e.registry());
    GameObject& b = e.CreateGameObject("bullet");
    // Below the edge at y = -6, so the first tick already finds the bullet outside. Its position
    // must stay as set, since parking at (-5, -5, 0) belongs to the pool.
    b.transform().SetPosition({0, -6.5f, 0});
    auto& m = b.AddComponent<enB1>();
    m.speed = 0;
    e.Tick(0.02f);
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(b.transform().position(), (Vector3{0, -6.5f, 0}));
}

}  // namespace
