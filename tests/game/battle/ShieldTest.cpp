/*
 * Checks the shield bubble from the moment it is given until it disappears, together with the
 * manager's bubble count and its WD guard flag. Each bubble adds one to the count and takes it
 * back when it goes, and the guard falls when the count reaches zero. Expiry has two stages: the
 * lifetime runs out, then the disappear animation calls die. Tests therefore step past the
 * lifetime and some way further before they expect the bubble to be gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "game/battle/hudun.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Shield : BattleScene {
    // Bubbles age only while this is on, so without it none of the timed tests would see one
    // expire.
    Shield() { gm->FIRE = true; }
    GameObject* Give() {
        gm->GiveShield();
        return Active(battle::ShieldBubbleKey).back();
    }
    // Physics steps until a lifetime of `seconds`, counted down by 0.02f, reaches 0.
    static int StepsFor(float seconds) {
        int n = 0;
        // Repeats the subtraction instead of dividing. 5 / 0.02 is 250 on paper, but 0.02f isn't
        // exact and rounding may shift the step on which zero is reached.
        for (float c = seconds; c > 0; c -= 0.02f) ++n;
        return n;
    }
};

TEST_F(Shield, ABubbleSitsOnThePlayerAndMakesItInvulnerable) {
    GameObject* bubble = Give();
    Step();
    EXPECT_EQ(bubble->transform().parent(), &player->transform());
    EXPECT_EQ(bubble->transform().position(), player->transform().position());
    EXPECT_EQ(gm->hudunNumber, 1);
    EXPECT_TRUE(gm->WD);
    player->transform().SetPosition({1, -2, 0});
    EXPECT_EQ(bubble->transform().position(), (Vector3{1, -2, 0})) << "it follows the player";
}

TEST_F(Shield, ItAgesOnlyWhileFireIsOnAndLeavesThroughItsAnimation) {
    gm->FIRE = false;
    GameObject* bubble = Give();
    // 300 steps are 6 s, longer than the whole lifetime of 5 s.
    Step(300);
    auto* h = bubble->GetComponent<hudun>();
    EXPECT_EQ(h->lifetime, 5) << "no ageing during a boss warning";
    gm->FIRE = true;
    // Stops one step short, so the next step pins down the exact moment of expiry.
    Step(StepsFor(5) - 1);
    EXPECT_TRUE(h->ticking);
    Step(1);
    EXPECT_FALSE(h->ticking);
    EXPECT_TRUE(gm->WD) << "still up while it disappears";
    Step(30);  // the disappear animation ends with die
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(gm->hudunNumber, 0);
    EXPECT_FALSE(gm->WD);
    EXPECT_EQ(bubble->transform().position(), (Vector3{-5, -5, 0}));
}

TEST_F(Shield, TwoBubblesKeepTheGuardUntilTheLastOneGoes) {
    GameObject* first = Give();
    Step(100);
    GameObject* second = Give();
    EXPECT_NE(first, second);
    Step(1);
    EXPECT_EQ(gm->hudunNumber, 2);
    // If the lifetime takes 250 steps, this runs 180 more. The first bubble then has 281 behind it
    // and is gone, while the second has 181 and is still up.
    Step(StepsFor(5) - 100 + 30);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(gm->hudunNumber, 1);
    EXPECT_TRUE(gm->WD);
    Step(100);
    EXPECT_EQ(gm->hudunNumber, 0);
    EXPECT_FALSE(gm->WD);
}

TEST_F(Shield, ABubbleHandedOutAgainWhileAliveGivesItsCountBack) {
    std::size_t copies = fx().queues.at(std::string(battle::ShieldBubbleKey)).copies.size();
    // The two extra gifts reach copies that are still alive. With 3 copies, 5 gifts must count 3,
    // because a reused bubble gives back its old count before adding a new one.
    for (std::size_t i = 0; i < copies + 2; ++i) {
        Give();
        Step();
    }
    EXPECT_EQ(gm->hudunNumber, int(copies)) << "one count per live bubble";
    Step(StepsFor(5) + 40);
    EXPECT_EQ(gm->hudunNumber, 0);
    EXPECT_FALSE(gm->WD) << "the guard ends with the last bubble";
}

TEST_F(Shield, DieWithNoCountLeftStaysAtZero) {
    GameObject* bubble = Give();
    Step();
    // Forces the state in which a plain decrement would end at -1.
    gm->hudunNumber = 0;
    bubble->GetComponent<hudun>()->die();
    EXPECT_EQ(gm->hudunNumber, 0);
    EXPECT_FALSE(gm->WD);
}

TEST_F(Shield, ClearingTurnsEnemyBulletsIntoRisingCrystals) {
    std::vector<GameObject*> bullets;
    for (const char* name : {"b1", "b2", battle::ClearExemptName.data(), "b3"}) {
        GameObject& b = e().CreateGameObject(name);
        b.tag = std::string(battle::EnemyBulletTag);
        b.transform().SetPosition({float(bullets.size()) - 1, 2, 0});
        bullets.push_back(&b);
    }
    bullets[3]->SetActive(false);  // inactive bullets are left alone
    GameObject* bubble = Give();
    Step();
    std::size_t gemsBefore = Active(battle::SmallGemKey).size();
    bubble->GetComponent<hudun>()->clearBullet();
    EXPECT_FALSE(bullets[0]->activeSelf());
    EXPECT_FALSE(bullets[1]->activeSelf());
    EXPECT_TRUE(bullets[2]->activeSelf()) << "the exempt bullet stays";
    // Four bullets exist, but the exempt one and the inactive one yield nothing, so two crystals
    // and two dissolve effects appear.
    EXPECT_EQ(Active(battle::SmallGemKey).size(), gemsBefore + 2);
    EXPECT_EQ(Active(battle::DissolveEffectKey).size(), 2u);
}

}  // namespace
