/*
 * Follows the director through its cycle: open a stage, send a wave on a repeating tick once the
 * field is clear, count the waves, then warn, create the boss and wait for CreateBaseEnemy to open
 * the next stage. The timed tests let frames run, while the others first cancel the director's
 * timers so that no tick spawns between their direct calls. What they read is shared director
 * state: the stage index, the wave counters, the five enemy slots, the lane flags and the boss
 * flags.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "game/bosses/BossFrame.h"
#include "game/enemies/StageRows.h"
#include "game/enemies/Texts.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Director : StageTest {
    // Runs frames until the director has spawned one more wave of the current stage.
    bool NextWave(int maxFrames = 200) {
        // Before stage 1 opens there is no counter to read, so the count is taken as 0.
        auto count = [&] { return director->StageIndex >= 1 ? director->WaveCount(director->StageIndex) : 0; };
        int stage = director->StageIndex, before = count();
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            // Each stage has its own counter. If a new stage opens during the wait, the comparison
            // restarts from 0; the old stage's count would hide the new stage's first waves.
            if (director->StageIndex != stage) before = 0, stage = director->StageIndex;
            if (count() > before) return true;
        }
        return false;
    }
    BossFrame* Boss() { return e().FindObjectOfType<BossFrame>(); }
};

TEST_F(Director, OpensStageOneThreeSecondsInWithFireOnAndNoStageMusic) {
    EXPECT_EQ(director->StageIndex, 0);
    EXPECT_FALSE(gm->FIRE);
    Seconds(2.96f);
    EXPECT_EQ(director->StageIndex, 0);
    EXPECT_TRUE(Field().empty());
    Step();
    EXPECT_EQ(director->StageIndex, 1);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_EQ(Played("battle"), 0) << "stage 1 opens without stage music";
    // The stage opens in one frame and its first wave follows in the next.
    Step();
    EXPECT_EQ(director->boshu1, 1) << "the first tick comes at once";
    EXPECT_GE(Field().size(), 2u);
}

TEST_F(Director, WavesHoldTwoToFiveEnemiesInDistinctLanesWithChancesOfAQuarterAQuarterThreeEighthsAndAnEighth) {
    // From here on, waves come just from the direct calls to EnemyCenter.
    director->CancelInvoke();
    director->StageIndex = 1;
    std::array<int, 6> sizes{};
    const int waves = 4000;
    std::vector<Vector3> lanes;
    for (int lane = 1; lane <= 5; ++lane) lanes.push_back(director->LanePosition(lane));
    for (int w = 0; w < waves; ++w) {
        // A small wave leaves the higher slots untouched, so enemies of the previous round would
        // be counted again if the slots were not emptied.
        for (int k = 1; k <= 5; ++k) director->Slot(k) = nullptr;
        // Stands for a clear field, without which EnemyCenter would spawn nothing.
        director->lastEnemys = true;
        director->EnemyCenter();
        std::set<float> xs;
        int n = 0;
        for (int k = 1; k <= 5; ++k) {
            GameObject* g = director->Slot(k).get();
            if (!g) continue;
            ++n;
            Vector3 p = g->transform().position();
            xs.insert(p.x);
            EXPECT_EQ(p.y, lanes[0].y);
            EXPECT_NE(std::string_view(g->name).find("Enemy1-"), std::string_view::npos) << g->name;
            // Hands the copy back for later waves; 4000 waves have to run on a limited pool.
            g->SetActive(false);
        }
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 5);
        EXPECT_EQ(int(xs.size()), n) << "no two enemies of one wave share a lane";
        ++sizes[std::size_t(n)];
    }
    // With 4000 waves, 0.03 is about four standard errors or more for each of these shares, so
    // chance alone hardly fails the test.
    EXPECT_NEAR(sizes[2] / double(waves), 0.25, 0.03);
    EXPECT_NEAR(sizes[3] / double(waves), 0.25, 0.03);
    EXPECT_NEAR(sizes[4] / double(waves), 0.375, 0.03);
    EXPECT_NEAR(sizes[5] / double(waves), 0.125, 0.03);
    EXPECT_EQ(director->boshu1, waves);
}

TEST_F(Director, LanesAndTemplatesComeByBandsAndAFullWaveFallsBackToLaneOne) {
    director->CancelInvoke();
    director->StageIndex = 2;
    for (int i = 0; i < 200; ++i) {
        // Shows the next random number without using it up, so the pick below draws the same one.
        // A draw of 0.7 gives band 1, and exactly 0.8 does too, since the bounds are strict.
        float r = PeekRange(0, 1);
        int band = r > 0.8f ? 0 : r > 0.6f ? 1 : r > 0.4f ? 2 : r > 0.2f ? 3 : 4;
        EXPECT_EQ(director->PickEnemyTemplate(), enemies::StageEnemyKey[1][std::size_t(band)]);
    }
    for (int lane = 1; lane <= 5; ++lane) director->LaneFree(lane) = true;
    // With lanes 1 and 3 taken, a draw of 0.9 starts at lane 1 and moves on to 2, and 0.5 starts
    // at 3 and moves on to 4. After lane 5 the search would wrap to lane 1.
    director->LaneFree(1) = director->LaneFree(3) = false;
    for (int i = 0; i < 100; ++i) {
        float r = PeekRange(0, 1);
        int start = r > 0.8f ? 1 : r > 0.6f ? 2 : r > 0.4f ? 3 : r > 0.2f ? 4 : 5;
        int expected = start;
        while (!director->LaneFree(expected)) expected = expected % 5 + 1;
        EXPECT_EQ(director->PickFreeLane(), expected);
        // The pick marks its lane as taken, so it is given back; otherwise the lanes would run out
        // within a few rounds.
        director->LaneFree(expected) = true;
    }
    // With no lane free, a search that simply went round would never end.
    for (int lane = 1; lane <= 5; ++lane) director->LaneFree(lane) = false;
    EXPECT_EQ(director->PickFreeLane(), 1);
    // Lanes outside 1 to 5 give the zero vector.
    EXPECT_EQ(director->LanePosition(0), (Vector3{}));
    EXPECT_EQ(director->LanePosition(6), (Vector3{}));
}

TEST_F(Director, ANewWaveComesOnlyOnTheFirstTickAfterTheFieldIsClearAndEveryTickFreesTheLanes) {
    ASSERT_TRUE(NextWave());
    auto wave = Field();
    Seconds(3);
    EXPECT_EQ(director->boshu1, 1) << "no wave while the last one holds the field";
    for (int lane = 1; lane <= 5; ++lane) EXPECT_TRUE(director->LaneFree(lane));
    ClearField();
    // One frame is enough to notice the clear field, but the wave itself waits for the next tick,
    // at most 26 frames or 0.52 s away.
    Step();
    EXPECT_TRUE(director->lastEnemys);
    EXPECT_TRUE(NextWave(26));
    EXPECT_EQ(director->boshu1, 2);
}

TEST_F(Director, AWaveOfTwoLeavesOlderEnemiesInTheHigherSlotsThatNoLongerHoldTheField) {
    director->CancelInvoke();
    director->StageIndex = 1;
    EnemyAll::Wave five{};
    for (int k = 0; k < 5; ++k) five[std::size_t(k)] = {enemies::StageEnemyKey[0][0], k + 1};
    director->SpawnWave(five);
    GameObject* old5 = director->enemy5.get();
    ClearField();
    EnemyAll::Wave two{};
    // A different key from the first wave, so the pool does not hand out the old fifth enemy
    // again.
    two[0] = {enemies::StageEnemyKey[0][1], 1};
    two[1] = {enemies::StageEnemyKey[0][1], 2};
    director->SpawnWave(two);
    EXPECT_EQ(director->enemy5.get(), old5);
    EXPECT_FALSE(old5->activeSelf());
    ClearField();
    // Reset by hand so that the next frame has to find the field clear anew. Slot 5 still points
    // to an old enemy, so the check must go by whether an enemy is active and not by an empty
    // slot.
    director->lastEnemys = false;
    Step();
    EXPECT_TRUE(director->lastEnemys);
}

TEST_F(Director, AKeyThePoolLacksEndsTheWaveAtItsPairUncounted) {
    director->CancelInvoke();
    director->StageIndex = 1;
    EnemyAll::Wave wave{};
    wave[0] = {enemies::StageEnemyKey[0][0], 1};
    // The first enemy stays on the field, the third pair is never tried, and the counter does not
    // move.
    wave[1] = {"no such enemy", 2};
    wave[2] = {enemies::StageEnemyKey[0][0], 3};
    director->SpawnWave(wave);
    EXPECT_EQ(Field().size(), 1u);
    EXPECT_EQ(director->boshu1, 0);
    EXPECT_EQ(e().log().lines().size(), 0u) << "stage pools stay silent";
}

TEST_F(Director, AStageEndsAfterItsQuotaWithOneWarningOnTheFirstClearStepAndItsBossSixSecondsLater) {
    ASSERT_TRUE(NextWave());
    // Wave 1 has already come, so this brings the total to 17.
    for (int w = 2; w <= 17; ++w) {
        ClearField();
        ASSERT_TRUE(NextWave()) << "wave " << w;
    }
    EXPECT_EQ(director->boshu1, 17);
    Step();
    EXPECT_TRUE(director->BossPhase) << "the 17th wave passes the threshold of 16";
    EXPECT_TRUE(gm->FIRE) << "no warning while the field holds enemies";
    Seconds(2);
    EXPECT_EQ(director->boshu1, 17) << "no 18th wave, even while the 17th is on the field";
    // The boss flags count from 0, so this one belongs to stage 1. It stays up until the warning
    // is given.
    EXPECT_TRUE(director->BossPending[0]);
    ClearField();
    Step();
    EXPECT_FALSE(director->BossPending[0]);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_EQ(Played("boss"), 1);
    EXPECT_TRUE(director->IsInvoking(enemies::CreateBossMethod[0]));
    // This wait and the next one straddle the six seconds: no boss after 5.9 s, a boss after 6.1
    // s.
    Seconds(5.9f);
    EXPECT_EQ(Boss(), nullptr);
    Seconds(0.2f);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->gameObject().name, StageRows::Get().OfOperation(enemies::CreateBossMethod[0]).name);
    EXPECT_NEAR(Boss()->transform().position().x, director->transform().position().x, 1e-4f);
    EXPECT_FALSE(director->IsInvoking(enemies::EnemyCenterMethod)) << "the boss ends the wave tick";
    EXPECT_EQ(Played("boss"), 1) << "one warning per stage";
    EXPECT_EQ(director->boshu1, 17);
}

TEST_F(Director, OpeningStageTwoStartsStageMusicAndFire) {
    director->CancelInvoke();
    director->StageIndex = 1;
    // CreateBaseEnemy opens a stage only after the director has made its boss, so the boss is
    // created by hand first.
    director->createBoss1();
    ASSERT_NE(Boss(), nullptr);
    // The state the boss warning leaves behind; opening the stage has to turn fire on again.
    gm->FIRE = false;
    director->CreateBaseEnemy();
    EXPECT_EQ(director->StageIndex, 2);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FALSE(director->BossPhase);
    EXPECT_EQ(Played("battle"), 1);
}

TEST_F(Director, CreateBaseEnemyOpensAStageOnlyWhileTheDirectorWaitsForItsBoss) {
    Seconds(3.1f);
    ASSERT_EQ(director->StageIndex, 1);
    director->CreateBaseEnemy();  // a second call, or a boss the director never made
    EXPECT_EQ(director->StageIndex, 1);
    ClearField();
    ASSERT_TRUE(NextWave(26));
    // Finding the prefix at position 0 means the name starts with it.
    for (GameObject* g : Field()) EXPECT_EQ(g->name.rfind("Enemy1-", 0), 0u) << "still stage 1: " << g->name;

    director->createBoss1();
    director->CreateBaseEnemy();
    EXPECT_EQ(director->StageIndex, 2);
    // One boss opens one stage, so the second call changes nothing.
    director->CreateBaseEnemy();
    EXPECT_EQ(director->StageIndex, 2);
}

TEST_F(Director, StageSixSendsWavesWithoutEndAndNoWarning) {
    director->CancelInvoke();
    director->StageIndex = 5;
    director->createBoss999();
    Boss()->gameObject().SetActive(false);
    // Stages 1 to 4 were skipped, so their warnings were never given. A flag still up could play
    // the boss sound once the field is clear.
    for (bool& pending : director->BossPending) pending = false;
    director->CreateBaseEnemy();
    ASSERT_EQ(director->StageIndex, 6);
    // 30 waves is more than the largest threshold, 26, so a stage with a quota would have ended by
    // now.
    for (int w = 1; w <= 30; ++w) {
        ASSERT_TRUE(NextWave()) << "wave " << w;
        ClearField();
    }
    // Long enough for a boss phase to begin, too short for another wave tick.
    Step(5);
    EXPECT_EQ(director->boshu6, 30);
    EXPECT_FALSE(director->BossPhase);
    EXPECT_EQ(Played("boss"), 0);
    EXPECT_TRUE(gm->FIRE);
}

}  // namespace
