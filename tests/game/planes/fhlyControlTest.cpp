/*
 * Follows a plane that fires one shot at a time from its own position, and what becomes of that
 * shot. Battle starts the firing and NextVolley yields the shot; tests then put enemies in its way
 * or let it run to the boundary. A hit takes a second object, the effect, from the same pool, so
 * Fired returns shots and effects together and the tests pick by key. Since pool copies are used
 * again, the tests also check that a shot is released once and that a reused effect gets its full
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/TimedDespawn.h"
#include "game/planes/mojianGaiB1.h"

using namespace game;

namespace {

struct Fhly : PlaneWithPool {
    Fhly() : PlaneWithPool("plane_fhly", "mojianGaiPool") {}
    // An enemy body the shots run into.
    engine::GameObject& Enemy(engine::Vector3 at, engine::Vector2 size = {0.4f, 0.4f}) {
        engine::GameObject& go = Touching(battle::EnemyTag, at);
        go.GetComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }
    // Keeps the order of the input and gives an empty list when the key did not appear.
    std::vector<FiredShot> Of(const std::vector<FiredShot>& shots, std::string_view key) {
        std::vector<FiredShot> out;
        for (const FiredShot& s : shots)
            if (s.key == key) out.push_back(s);
        return out;
    }
};

struct LevelShot {
    int level;
    std::string_view key;
};

class FhlyLevels : public Fhly, public ::testing::WithParamInterface<LevelShot> {};

TEST_P(FhlyLevels, OneNamedShotStraightUpFromThePlaneFlyingTenUnitsASecond) {
    const auto [level, key] = GetParam();
    // Moves the plane off its usual spot, so the position checks show that the shot starts from
    // the plane and not from a fixed point.
    plane->transform().SetPosition({1.5f, -2, 0});
    Battle(level, true, level == 5);
    const auto [steps, shots] = NextVolley(20);
    EXPECT_EQ(steps, 5);
    ASSERT_EQ(shots.size(), 1u);
    const FiredShot& s = shots[0];
    EXPECT_EQ(s.key, key);
    EXPECT_EQ(s.object->name, key);
    EXPECT_NEAR(s.x(), 1.5f, 1e-5);
    EXPECT_NEAR(s.y(), -2, 1e-5);
    EXPECT_EQ(s.angle(), 0);
    EXPECT_EQ(s.object->GetComponents<mojianGaiB1>().size(), 1u);
    // Five steps of 0.02 s at 10 units a second make 1 unit, from y -2 to -1, with x unchanged.
    Step(5);
    EXPECT_NEAR(s.object->transform().position().y, -1, 1e-4);
    EXPECT_NEAR(s.object->transform().position().x, 1.5f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Keys, FhlyLevels,
                         ::testing::Values(LevelShot{1, planes::FhlyShotKey}, LevelShot{2, planes::FhlyShotKey},
                                           LevelShot{3, planes::FhlyShotKey}, LevelShot{4, planes::FhlyShotKey},
                                           LevelShot{5, planes::FhlyMaxShotKey}));

struct Spread {
    int level;
    std::string_view hitKey;
    // Upwards the limit is 0.5 at both levels, so it is not part of the table.
    float x;  // the largest sideways offset
};

class FhlySpreads : public Fhly, public ::testing::WithParamInterface<Spread> {};

TEST_P(FhlySpreads, EveryHitLeavesOneEffectNearTheEnemyWithinTheShotsSpread) {
    const auto [level, hitKey, spread] = GetParam();
    // The enemy stands at the origin, so an effect's x and y are its offsets. Its depth of 2
    // differs from the plane's, to show where the effect takes its own from.
    engine::GameObject& enemy = Enemy({0, 0, 2});
    Battle(level, true, level == 5);
    const int hits = 30;
    float widest = 0;
    int seen = 0;
    while (seen < hits) {
        Step();
        for (const FiredShot& fx : Of(Fired(), hitKey)) {
            ++seen;
            const float dx = fx.x(), dy = fx.y();
            EXPECT_LE(std::abs(dx), spread + 1e-5f);
            EXPECT_LE(std::abs(dy), 0.5f + 1e-5f);
            EXPECT_EQ(fx.object->transform().position().z, 2) << "the enemy's depth";
            EXPECT_EQ(fx.angle(), 0);
            EXPECT_EQ(fx.object->GetComponents<TimedDespawn>().size(), 1u);
            widest = std::max(widest, std::abs(dx));
        }
        // Ends the test once 60 shots have been fired without 30 effects, instead of stepping on.
        ASSERT_LT(hull->shots(), 2 * hits) << "shots miss the enemy";
    }
    // At level 5, for example, at least one of the 30 offsets has to pass 0.4 of the allowed 0.5.
    EXPECT_GT(widest, spread - 0.1f) << "offsets use the whole spread";
    // Every shot that struck was released there.
    for (auto& copy : pool->queues.at(std::string(level == 5 ? planes::FhlyMaxShotKey : planes::FhlyShotKey)).copies)
        if (copy->activeSelf()) {
            // The enemy is 0.4 high and centred on 0, so its lower edge is at -0.2. A copy still
            // active must not have reached it yet.
            EXPECT_LT(copy->transform().position().y, -0.2f);
        }
    engine::Destroy(enemy);
}

INSTANTIATE_TEST_SUITE_P(Levels, FhlySpreads,
                         ::testing::Values(Spread{4, planes::FhlyHitKey, 0.3f},
                                           Spread{5, planes::FhlyMaxHitKey, 0.5f}));

TEST_F(Fhly, AShotTouchingTwoEnemiesInOneStepLeavesOneEffectAndIsReleasedOnce) {
    Battle(4, true);
    const auto [steps, shots] = NextVolley(10);
    ASSERT_EQ(shots.size(), 1u);
    engine::GameObject& shot = *shots[0].object;
    Step();
    const engine::Vector3 at = shot.transform().position();
    // Both bodies stand right on the shot, so the same step reports two touches. The first one
    // disarms the shot, and the second must neither spawn another effect nor release it again.
    Enemy(at);
    Enemy(at);
    Step();
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(Of(Fired(), planes::FhlyHitKey).size(), 1u);
    EXPECT_FALSE(shot.GetComponent<mojianGaiB1>()->Armed);
}

TEST_F(Fhly, AHitEffectLastsItsTimeFromItsLatestSpawnEvenWhenReused) {
    // With two copies the third hit gets the first effect back while it is still showing.
    pool->queues.at(std::string(planes::FhlyHitKey)).copies.resize(2);  // every second hit reuses one
    Enemy({0, 0, 0});
    int step = 0;
    auto nextHit = [&] {
        for (int n = 0; n < 100; ++n) {
            Step();
            ++step;
            if (auto fx = Of(Fired(), planes::FhlyHitKey); !fx.empty()) return fx[0].object;
        }
        // Gives up after 100 steps without a hit; the assertion below stops the test before the
        // null is used. The cast is needed because both returns of the lambda must have the same
        // type.
        return static_cast<engine::GameObject*>(nullptr);
    };
    Battle(4, true);
    engine::GameObject* first = nextHit();
    const int h1 = step;
    engine::GameObject* second = nextHit();
    const int h2 = step;
    engine::GameObject* third = nextHit();
    const int h3 = step;
    ASSERT_TRUE(first && second && third);
    ASSERT_EQ(third, first);
    ASSERT_EQ(h3 - h1, 62) << "reused 1.24 s after its first spawn";
    // Firing stops so that no later hit reuses a copy and renews its time. Battle runs one step
    // itself, which the count has to include.
    Battle(4, false);
    ++step;
    auto stepTo = [&](int target) {
        while (step < target) {
            Step();
            ++step;
        }
    };
    // An effect lasts 3.2 s, which is 160 steps: still there after 159, gone after 160.
    stepTo(h2 + 159);
    EXPECT_TRUE(second->activeSelf());
    stepTo(h2 + 160);
    EXPECT_FALSE(second->activeSelf()) << "3.2 s after its spawn";
    EXPECT_TRUE(first->activeSelf()) << "3.2 s after its first spawn";
    stepTo(h3 + 159);
    EXPECT_TRUE(first->activeSelf());
    // Reuse renews the one timer. A second one beside it would end the effect at the time of its
    // first spawn.
    EXPECT_EQ(first->GetComponents<TimedDespawn>().size(), 1u);
    stepTo(h3 + 160);
    EXPECT_FALSE(first->activeSelf()) << "3.2 s after its second spawn";
}

TEST_F(Fhly, WithoutItsHitEffectAShotStaysDisarmedAndStillWhereItStruck) {
    pool->queues.erase(std::string(planes::FhlyHitKey));
    Battle(4, true);
    const auto [steps, shots] = NextVolley(10);
    ASSERT_EQ(shots.size(), 1u);
    engine::GameObject& shot = *shots[0].object;
    Step();
    Enemy(shot.transform().position());
    Step();
    // Taken after the strike. A shot still flying would climb 2 units in the next 10 steps.
    const engine::Vector3 at = shot.transform().position();
    Step(10);
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_FALSE(shot.GetComponent<mojianGaiB1>()->Armed);
    EXPECT_NEAR(shot.transform().position().y, at.y, 1e-6);
    // One line, though the shot goes on touching the enemy for 10 more steps: disarmed, it does
    // not ask the pool again.
    EXPECT_EQ(LogLinesWith(planes::FhlyHitKey), 1);
}

TEST_F(Fhly, AShotThatReachesTheBoundaryIsReleased) {
    Battle(5, true, true);
    const auto [steps, shots] = NextVolley(10);
    ASSERT_EQ(shots.size(), 1u);
    // From y = -3 to the boundary's lower edge at 7: about a second.
    Step(45);
    EXPECT_TRUE(shots[0].object->activeSelf());
    Step(10);
    EXPECT_FALSE(shots[0].object->activeSelf());
}

}  // namespace
