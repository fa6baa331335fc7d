/*
 * Checks that a shot yields its damage once per activation, or on every read if it pierces, and
 * that switching it off and on again, as its pool does, makes it ready to hit once more.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/battle/planehit.h"

using namespace game;

namespace {

TEST_F(BattleTest, AShotDealsItsDamageOncePerActivationUnlessItPierces) {
    struct Case {
        bool piercing;
        int first, second;
    };
    for (const Case& c : {Case{false, 120, 0}, Case{true, 120, 120}}) {
        engine::GameObject& shot = e().CreateGameObject("shot");
        auto& carrier = shot.AddComponent<planehit>();
        carrier.hit = 120;
        carrier.chuantou = c.piercing;
        // Reading the damage also uses it up, so the order of these two reads matters.
        EXPECT_EQ(carrier.ReadHitDamage(), c.first) << "the first target";
        EXPECT_EQ(carrier.ReadHitDamage(), c.second) << "a second target in the same step";
        shot.SetActive(false);  // back in its pool, then handed out again
        shot.SetActive(true);
        EXPECT_EQ(carrier.ReadHitDamage(), 120) << "a reused shot hits again";
    }
}

}  // namespace
