/*
 * Follows a crystal from spawn to payout: a hold of 18 steps, then growing gravity and a pull
 * towards the player, and at the end points with energy, points alone, or nothing. The fixture
 * zeroes Energy_now so that it reads as the amount collected, and the tests find a new crystal as
 * the last active one under its key. A step is 0.02 s, so the counts are exact: the nineteenth
 * step is the first after the hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/battle/suijing.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Crystals : BattleScene {
    Crystals() : BattleScene({0, -3, 0}) {
        gm->Energy = 1e6f;
        gm->Energy_now = 0;
    }
    // A rising crystal held in place by its body, so only the pull moves it.
    GameObject* Still(Vector3 at) {
        gm->SpawnSmallGemRising(at);
        // The newest crystal has to be the last active one, or the freeze below would hit another.
        // Tests that spawn several in a row therefore deactivate each before the next.
        GameObject* gem = Active(battle::SmallGemKey).back();
        gem->GetComponent<engine::Rigidbody2D>()->constraints = engine::RigidbodyConstraints2D::FreezeAll;
        return gem;
    }
};

TEST_F(Crystals, GravityGrowsAfterTheHoldUpToItsCap) {
    struct Case {
        bool rising;
        int stepsToCap;
        float cap;
    };
    // A gain of 0.25 a step while gravity is below 2 fits both rows. From 0, eight steps give
    // exactly 2. From -0.1, eight steps give 1.9, still below 2, so a ninth is added and the value
    // rests at 2.15.
    for (const Case& c : {Case{false, 8, 2}, Case{true, 9, 2.15f}}) {
        Vector3 far{2, 3, 0};
        if (c.rising) gm->SpawnSmallGemRising(far);
        else gm->SpawnSmallGem(far);
        GameObject* gem = Active(battle::SmallGemKey).back();
        auto* body = gem->GetComponent<engine::Rigidbody2D>();
        float launch = c.rising ? -0.1f : 0;
        Step(18);
        EXPECT_FLOAT_EQ(body->gravityScale, launch) << "held for 18 steps";
        Step(c.stepsToCap - 1);
        EXPECT_LT(body->gravityScale, 2);
        Step(1);
        EXPECT_NEAR(body->gravityScale, c.cap, 1e-5f);
        // Three more steps must change nothing, which shows that growth has stopped and not just
        // passed the expected value.
        Step(3);
        EXPECT_NEAR(body->gravityScale, c.cap, 1e-5f);
        gem->SetActive(false);
    }
}

TEST_F(Crystals, NothingIsPulledDuringTheHold) {
    GameObject* gem = Still(player->transform().position() + Vector3{0.5f, 1, 0});
    Vector3 start = gem->transform().position();
    Step(18);
    EXPECT_EQ(gem->transform().position(), start);
    EXPECT_EQ(gem->GetComponent<suijing>()->pullSpeed, 4);
    // One step past the hold is enough to see the pull: its speed goes from 4 to 4.8 and the
    // crystal is already nearer the player.
    Step(1);
    EXPECT_FLOAT_EQ(gem->GetComponent<suijing>()->pullSpeed, 4.8f);
    EXPECT_LT((gem->transform().position() - player->transform().position()).magnitude(),
              (start - player->transform().position()).magnitude());
}

TEST_F(Crystals, ThePullComparesDistancesFromTheMiddleAndABandAboveThePlayer) {
    struct Case {
        float gemX, playerX, dy;
        bool pulled;
    };
    // The sideways test compares distances from x = 0, not from each other, so a crystal at 1.5
    // and a player at -1.5 count as level though they are 3 apart. The height rows bracket the
    // band: it ends between 1.9 and 2.5 below the player and between 3.4 and 3.6 above.
    const Case cases[] = {
        {1.5f, -1.5f, 1, true},  // | |1.5| - |-1.5| | = 0
        {0.1f, 2.5f, 1, false},  // 2.4
        {0, 0, -2.5f, false},   {0, 0, 3.4f, true}, {0, 0, 3.6f, false}, {0, 0, -1.9f, true},
    };
    for (const Case& c : cases) {
        player->transform().SetPosition({c.playerX, -3, 0});
        GameObject* gem = Still({c.gemX, -3 + c.dy, 0});
        Step(19);
        EXPECT_EQ(gem->GetComponent<suijing>()->pullSpeed > 4, c.pulled) << c.gemX << " " << c.playerX << " " << c.dy;
        gem->SetActive(false);
    }
}

TEST_F(Crystals, ACollectedCrystalPaysOnceHoweverFastTheFrames) {
    GameObject* gem = Still(player->transform().position() + Vector3{0, 0.05f, 0});
    gem->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);  // collected by the pull alone
    // Counts frames in which the energy changed. A second payout would show here as a second
    // frame, and in the points as 36 instead of 18.
    int paidFrames = 0;
    float energy = gm->Energy_now;
    for (int i = 0; i < 120; ++i) {
        e().Tick(0.005f);  // 200 frames a second: the crystal sits at the player for several frames
        if (gm->Energy_now != energy) ++paidFrames;
        energy = gm->Energy_now;
    }
    EXPECT_EQ(paidFrames, 1);
    EXPECT_GE(gm->Energy_now, 1);
    EXPECT_LE(gm->Energy_now, 4);
    EXPECT_EQ(gm->points, 18);
    EXPECT_FALSE(gem->activeSelf());
}

TEST_F(Crystals, TouchingThePlayerCollectsEvenDuringTheHold) {
    gm->SpawnSmallGemRising(player->transform().position());
    GameObject* gem = Active(battle::SmallGemKey).back();
    // Three steps lie well inside the 18-step hold, so the pull cannot have collected the crystal;
    // contact did.
    Step(3);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(gm->points, 18);
    EXPECT_GE(gm->Energy_now, 1);
    EXPECT_EQ(Played("crystal"), 1);
}

TEST_F(Crystals, TheBoundaryPaysPointsButNoEnergyAndFallingOutPaysNothing) {
    gm->SpawnMediumGemBoss({3.5f, 0, 0});  // inside the right boundary
    Step(2);
    EXPECT_EQ(gm->points, 30);
    EXPECT_EQ(gm->Energy_now, 0);
    EXPECT_EQ(Played("crystal"), 0);

    // The total is already 30 from the boundary, so an unchanged 30 shows that leaving at the
    // bottom pays nothing.
    GameObject* low = Still({0, -5.6f, 0});
    Step(2);
    EXPECT_FALSE(low->activeSelf());
    EXPECT_EQ(gm->points, 30);
    EXPECT_EQ(gm->Energy_now, 0);
}

TEST_F(Crystals, TenCrystalsAtOnceMakeOneSound) {
    for (int i = 0; i < 10; ++i) gm->SpawnSmallGemRising(player->transform().position());
    Step(3);
    EXPECT_EQ(gm->points, 180);
    EXPECT_EQ(Played("crystal"), 1);
}

TEST_F(Crystals, TheScoreLabelAddsADrawnExtraThatNeverCounts) {
    gm->points = 100;
    // The extra is drawn anew, hence many rounds. After the first, points are 118 and the label
    // must read between 229 and 340.
    for (int i = 0; i < 20; ++i) {
        int before = gm->points;
        gm->AddPoints(18);
        EXPECT_EQ(gm->points, before + 18);
        int shown = std::stoi(gm->Points->GetComponent<engine::Text>()->text);
        EXPECT_GE(shown - gm->points, 111);
        EXPECT_LE(shown - gm->points, 222);
    }
}

}  // namespace
