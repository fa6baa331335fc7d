/*
 * Checks a module whose shots hang under its emitters instead of flying free: which emitter gets a
 * shot at which level, how often, and how a shot ends. The fixture finds the emitters by child
 * index under the module and tells a shot's emitter by its parent. Firing starts 5 steps after
 * Battle, and the later step counts build on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WeaponRig.h"
#include "game/modules/zyzh5B1.h"
#include "game/modules/zyzh5Control.h"

using namespace game;

namespace {

struct Emitters : WeaponTest {
    zyzh5Control* m = nullptr;
    Emitters() { m = &Equip<zyzh5Control>("part_zyzh5", "zyzh5Pool"); }
    engine::Transform& Emitter(int i) { return m->transform().GetChild(0).GetChild(i); }
    // The emitter (0 to 4) each shot rides on.
    std::vector<int> Riders(const std::vector<engine::GameObject*>& shots) {
        // A shot under none of the emitters adds no entry, so a list shorter than the shots means
        // that one is not attached.
        std::vector<int> out;
        for (engine::GameObject* s : shots)
            for (int i = 0; i < zyzh5Control::kEmitters; ++i)
                if (s->transform().parent() == &Emitter(i)) out.push_back(i);
        return out;
    }
};

TEST_F(Emitters, LevelTwoPutsAShotOnEachOfTheFirstFourEmittersEveryPeriod) {
    Watch w = Mark(*pool);
    Battle(2, true);
    Step(5);
    const auto first = Since(w, modules::ZyzhShotKey);
    EXPECT_EQ(Riders(first), (std::vector<int>{0, 1, 2, 3}));
    for (engine::GameObject* shot : first) EXPECT_NEAR(shot->transform().localPosition().x, 0, 1e-4f);
    // On paper 2.2 s is 110 steps of 0.02 s, yet the next shots come on the 111th; reading on both
    // sides pins the exact step.
    Step(110);
    EXPECT_TRUE(Since(w, modules::ZyzhShotKey).empty());
    Step();
    EXPECT_EQ(Riders(Since(w, modules::ZyzhShotKey)), (std::vector<int>{0, 1, 2, 3})) << "2.2 s: 111 steps";
    EXPECT_TRUE(Since(w, modules::ZyzhMaxShotKey).empty());
}

TEST_F(Emitters, LevelFivePutsOneShotOnTheFifthEmitterEveryFifthOfASecond) {
    Watch w = Mark(*pool);
    Battle(5, true);
    // The first shot comes on step 5 and three more follow 11 steps apart, which makes four in 38
    // steps.
    Step(5 + 11 * 3);
    EXPECT_EQ(Riders(Since(w, modules::ZyzhMaxShotKey)), (std::vector<int>{4, 4, 4, 4}));
    EXPECT_TRUE(Since(w, modules::ZyzhShotKey).empty());
}

// A shot moves with its emitter, ignores the boundary and ends only when its animation calls
// die, staying under its emitter.
TEST_F(Emitters, AShotRidesItsEmitterUntilItsAnimationEndsIt) {
    Watch w = Mark(*pool);
    Battle(1, true);
    Step(5);
    // With firing off, the volley already out can be followed without new shots joining it.
    Battle(1, false);
    const auto shots = Since(w, modules::ZyzhShotKey);
    ASSERT_EQ(shots.size(), 4u);
    engine::GameObject& shot = *shots[0];
    const engine::Vector3 rel = shot.transform().position() - Emitter(0).position();
    m->transform().SetPosition(m->transform().position() + engine::Vector3{1, 0, 0});
    Step();
    EXPECT_NEAR(shot.transform().position().x - Emitter(0).position().x, rel.x, 1e-4f);
    // The box sits right on the shot, so contact with the boundary is certain.
    Box(battle::BoundaryTag, shot.transform().position());
    Step(30);
    EXPECT_TRUE(shot.activeSelf()) << "the boundary does not end it";
    Step(20);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(shot.transform().parent(), &Emitter(0));
}

}  // namespace
