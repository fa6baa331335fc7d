/*
 * Plays each director boss through a whole fight on its own stage: arrival, first form, second
 * form and the handover to the next stage. The bosses run one after another in the same battle, so
 * each pass ends by clearing what it left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "BossFixture.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/huimie.h"
#include "game/bosses/yaojing.h"
#include "game/enemies/StageRows.h"

using namespace game;

namespace {

// Each boss as its stage makes it: it arrives, fights both forms without one guarded failure,
// and hands the stage back when its last bar ends.
TEST_F(BossTest, EachDirectorBossFightsBothFormsCleanlyAndHandsTheStageBack) {
    struct Case {
        int stage;
        const char* name;
    };
    for (Case c : {Case{1, "huimie"}, Case{2, "arsControl"}, Case{3, "yaojing"}, Case{4, "ahlwControl"}}) {
        BossFrame* boss = nullptr;
        switch (c.stage) {
            case 1: boss = &Created<huimie>(1); break;
            case 2: boss = &Created<arsControl>(2); break;
            case 3: boss = &Created<yaojing>(3); break;
            default: boss = &Created<ahlwControl>(4); break;
        }
        EXPECT_EQ(boss->gameObject().name, StageRows::Get().OfOperation(std::size_t(c.stage)).name) << c.name;
        int stage = director->StageIndex;
        Seconds(20);
        EXPECT_GT(boss->RingIndex, 0) << c.name << " fired";
        // 999998 is the largest hit that counts, so a bigger bar takes several. The loops end only
        // if hits count, which is why each one follows a wait that takes the boss out of its
        // invulnerable time.
        boss->TakeDamage(5, 999998);
        while (boss->FirstBarEndPending) boss->TakeDamage(5, 999998);
        Seconds(c.stage == 4 ? 16 : 8);
        EXPECT_TRUE(boss->Fighting) << c.name << " fights its second form";
        while (boss->FinalEndPending) boss->TakeDamage(5, 999998);
        Seconds(3);
        EXPECT_FALSE(boss->gameObject().activeSelf()) << c.name;
        EXPECT_EQ(director->StageIndex, stage + 1) << c.name;
        EXPECT_EQ(Errors(), 0) << c.name << ": "
                               << (e().log().lines().empty() ? "" : std::string(e().log().lines().back()));
        // Calls the director still has scheduled would otherwise run into the next boss's pass.
        director->CancelInvoke();
        ClearField();
        e().log().Clear();
    }
}

}  // namespace
