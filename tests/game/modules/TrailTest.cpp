/*
 * Moves the player about and checks how the follower trails it. Follower places the object and
 * runs its first frame, in which it settles on the player; tests then shift the player and count
 * steps, two to a tick. Whether it ever runs is decided at init from the player and the trail-off
 * object, so the order in which a test makes objects matters.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "game/modules/Texts.h"
#include "game/modules/huandong.h"

using namespace game;

namespace {

struct Trail : ModuleTest {
    engine::GameObject* player = nullptr;
    Trail() { player = engine::GameObject::FindWithTag(battle::PlayerTag); }
    // The follower made `at` the given z, its first frame run.
    huandong& Follower(float z = 2) {
        huandong& h = *Make("trail").GetComponent<huandong>();
        h.transform().SetPosition({5, 5, z});
        Step();
        return h;
    }
    float Gap(const huandong& h) const {
        const engine::Vector3 a = h.transform().position(), b = player->transform().position();
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

TEST_F(Trail, EachTickHalvesTheWayToWhereThePlayerWasOneTickEarlier) {
    huandong& h = Follower();
    EXPECT_EQ(h.transform().position().y, -3) << "it starts on the player";
    Seconds(0.3f);
    ASSERT_TRUE(h.running());
    player->transform().SetPosition({2, -3, 0});
    Step(9);  // 0.5 s: the first tick moves toward the position recorded at init
    // Still 2, because the target was recorded while the player stood at x = 0. From the next tick
    // on the gap halves, down to 0.125.
    EXPECT_NEAR(Gap(h), 2, 1e-4);
    for (float gap : {1.0f, 0.5f, 0.25f, 0.125f}) {
        Step(2);
        EXPECT_NEAR(Gap(h), gap, 1e-4);
    }
}

TEST_F(Trail, AMovingPlayerIsFollowedWithALagAndTheFollowerKeepsItsZ) {
    huandong& h = Follower();
    const float z = h.transform().position().z;
    Seconds(0.5f);
    for (int i = 0; i < 20; ++i) {
        player->transform().SetPosition({-2 + 0.1f * float(i), -3, 0});
        Step(2);
    }
    // Halving the way to a position one tick old leaves the follower more than one 0.1 move
    // behind.
    EXPECT_LT(h.transform().position().x, player->transform().position().x - 0.1f);
    EXPECT_GT(h.transform().position().x, -2);
    EXPECT_EQ(h.transform().position().z, z);
}

TEST_F(Trail, ATrailOffObjectAtInitKeepsItStillAndOneMadeLaterChangesNothing) {
    engine::GameObject& off = Box(modules::TrailOffTag, {4, 4, 0});
    huandong& still = Follower();
    Seconds(0.4f);
    // Removing the object after init does not set the follower going.
    engine::Destroy(off);
    player->transform().SetPosition({2, -3, 0});
    Seconds(1);
    EXPECT_FALSE(still.running());
    EXPECT_EQ(still.transform().position().x, 0);

    huandong& moving = Follower();
    Seconds(0.4f);
    Box(modules::TrailOffTag, {4, 4, 0});
    Seconds(1);
    EXPECT_TRUE(moving.running());
    EXPECT_NEAR(moving.transform().position().x, 2, 0.01f);
}

TEST_F(Trail, WithoutAPlayerAtTheStartItNeverRuns) {
    player->SetActive(false);
    huandong& h = Follower();
    player->SetActive(true);
    Seconds(1);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(h.transform().position().x, 5);
}

}  // namespace
