#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/battle/BattleReport.h"
#include "game/battle/PoolMembers.h"

using namespace game;

namespace {

TEST_F(BattleTest, TheBattleSceneLoadsAndRuns) {
    e().LoadSceneNow("battle");
    Step(5);
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    auto& gm = GameManager::GetInstance();
    EXPECT_EQ(gm.LEVEL, 3);
    EXPECT_EQ(gm.FxPool.get(), buffPool::Instance());
    EXPECT_EQ(buffPool::Instance()->queues.at(std::string(battle::SmallGemKey)).copies.size(), 160u);
}

}  // namespace
