/*
 * Flies the shot movers in the planetest scene and checks how fast they go, what stops them,
 * whether they turn their box into a trigger, and what a yunmengB1 hit leaves behind. A copy is
 * taken from zhanjiPool, given a mover created by class name, and moved by stepping the scene in
 * frames of 0.02 s. Contacts are staged by putting a tagged object where the shot is and stepping
 * once. A released shot shows as inactive, while its position can still be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlaneFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotMover.h"
#include "game/planes/Texts.h"
#include "game/planes/yunmengB1.h"

using namespace game;

namespace {

struct Shots : PlaneEngine {
    Shots() {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        Step();
        // Cleared last, so that a test counting log lines sees none from loading the scene.
        e().log().Clear();
    }
    // A shot copy from zhanjiPool at a place and heading, carrying a fresh mover of a class.
    engine::GameObject& Fire(std::string_view mover, engine::Vector3 at, float rotation = 0) {
        engine::GameObject* shot = zhanjiPool::Instance()->SpawnFromPool(planes::ZhanjiShotKey1, at, rotation);
        // Looking the class up by name lets a table of plain strings drive the tests; the name
        // must be one the registry knows.
        const engine::TypeInfo* type = e().registry().Find(mover);
        type->create(*shot);
        return *shot;
    }
};

struct Mover {
    const char* name;
    float speed;
    // True if the shot outlives a contact with an enemy; it then ends at the boundary.
    bool piercing;
};

class Movers : public Shots, public ::testing::WithParamInterface<Mover> {};

TEST_P(Movers, FlyAlongTheirHeadingAtTheirSpeedAndStopAtEnemiesUnlessTheyPierce) {
    const Mover m = GetParam();
    engine::GameObject& shot = Fire(m.name, {2, -2, 0}, 90);  // heading left
    // Set to a wrong value on purpose: the mover has to put it back to 0, or the shot would sink
    // while it flies left.
    shot.GetComponent<engine::Rigidbody2D>()->gravityScale = 1;
    Step(5);
    EXPECT_EQ(shot.GetComponent<engine::Rigidbody2D>()->gravityScale, 0);
    // Five steps are 0.1 s, so a mover of 16 units/s gets from x = 2 to 0.4.
    EXPECT_NEAR(shot.transform().position().x, 2 - m.speed * 0.1f, 1e-3);
    EXPECT_NEAR(shot.transform().position().y, -2, 1e-3);
    // Something to ignore, then an enemy, then a second enemy.
    const engine::Vector3 at = shot.transform().position();
    engine::Destroy(Touching(battle::IgnoreTag, at));
    Step();
    EXPECT_TRUE(shot.activeSelf());
    Touching(battle::EnemyTag, shot.transform().position());
    Step();
    EXPECT_EQ(shot.activeSelf(), m.piercing);
    if (!m.piercing) return;
    // A second enemy shows that piercing is not used up by the first hit.
    Touching(battle::EnemyTag, shot.transform().position());
    Step();
    EXPECT_TRUE(shot.activeSelf());
    Touching(battle::BoundaryTag, shot.transform().position());
    Step();
    EXPECT_FALSE(shot.activeSelf());
}

// The class name doubles as the test's name, so it must be unique in the table and hold nothing
// but letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Movers,
                         ::testing::Values(Mover{"mojianB1", 10, false}, Mover{"mojianB2", 10, false},
                                           Mover{"mojianB3", 11, true}, Mover{"cyyl5B1", 9, false},
                                           Mover{"cyyl5B2", 10, false}, Mover{"yunmengB1", 16, false},
                                           Mover{"huolongB1", 10, true}, Mover{"zyhjb1", 9, true},
                                           Mover{"zyhjb2", 11, true}, Mover{"zyhjb3", 13, true},
                                           Mover{"zyhjb4", 15, true}, Mover{"StraightBullet", 5, false},
                                           Mover{"PiercingBullet", 18, true}, Mover{"PiercingBulletFast", 21, true},
                                           Mover{"StraightBulletMedium", 10, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Shots, SomeMoversMakeTheirBoxATriggerWhenTheyStart) {
    for (const char* name : {"cyyl5B1", "cyyl5B2", "yunmengB1", "huolongB1", "mojianB1"}) {
        engine::GameObject& shot = Fire(name, {0, -2, 0});
        auto* box = shot.GetComponent<engine::BoxCollider2D>();
        // Switched off before the step in which the mover starts, so a trigger seen afterwards is
        // the mover's doing; mojianB1 is the counterexample that leaves the box alone.
        box->isTrigger = false;
        Step();
        EXPECT_EQ(box->isTrigger, std::string(name) != "mojianB1") << name;
        for (auto* m : shot.GetComponents<ShotMover>()) engine::Destroy(*m);
    }
}

TEST_F(Shots, AYunmengShotLeavesItsHitEffectWhereItStruckWhichThenGoesBack) {
    engine::GameObject& shot = Fire("yunmengB1", {0.5f, 1, 0});
    Step();
    Touching(battle::EnemyTag, shot.transform().position());
    Step();
    EXPECT_FALSE(shot.activeSelf());
    auto& effects = zhanjiPool::Instance()->queues.at(std::string(planes::ZhanjiHitKey)).copies;
    // The first copy is the one to look at, since nothing has asked this fresh pool for a hit
    // effect before.
    engine::GameObject& effect = *effects[0];
    ASSERT_TRUE(effect.activeSelf());
    EXPECT_NEAR(effect.transform().position().x, shot.transform().position().x, 1e-5);
    EXPECT_NEAR(effect.transform().position().y, shot.transform().position().y, 1e-5);
    EXPECT_EQ(effect.transform().position().z, -4);
    Step(15);  // its animation ends after 0.25 s and hands it back
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(Shots, WithoutItsHitEffectAYunmengShotIsStillReleased) {
    engine::GameObject& shot = Fire("yunmengB1", {0, 1, 0});
    Step();
    zhanjiPool::Instance()->queues.erase(std::string(planes::ZhanjiHitKey));
    Touching(battle::EnemyTag, shot.transform().position());
    Step();
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(LogLinesWith(planes::ZhanjiHitKey), 1);  // the pool's own line
}

}  // namespace
