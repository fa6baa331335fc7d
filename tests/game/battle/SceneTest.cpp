/*
 * Runs the real battle scene as a whole, without the helpers that place single objects. One test
 * loads it briefly, one lets the testbed play 20 s and reads the outcome from the battle report,
 * and one leaves the game through the popup after the forced exit notice. The first two treat any
 * log line as a failure, so a new message in a normal battle breaks them.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/render/Application.h"
#include "engine/ui/Button.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleReport.h"
#include "game/menus/tanchuang.h"

using namespace game;

namespace {

TEST_F(BattleTest, TheBattleSceneLoadsAndRuns) {
    e().LoadSceneNow("battle");
    Step(5);
    // Reports each line's text, so a failure shows what was logged and not just a count.
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    auto& gm = GameManager::GetInstance();
    EXPECT_EQ(gm.LEVEL, 3);
    EXPECT_EQ(gm.FxPool.get(), buffPool::Instance());
    EXPECT_EQ(buffPool::Instance()->queues.at(std::string(battle::SmallGemKey)).copies.size(), 160u);
}

}  // namespace

namespace {

TEST_F(BattleTest, TheTestbedDrivesAHeadlessBattleAndTheReportShowsIt) {
    // Stored before the load, because the sound switch is read when the scene starts.
    StoreSoundSetting(battle::OnValue);
    e().LoadSceneNow("battle");
    EXPECT_TRUE(BattleReport(e()).is_null() == false);
    e().Run(1000, 0.02f);  // 20 s of game time
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    nlohmann::json r = BattleReport(e());
    EXPECT_EQ(r["HP"], 1000);
    // Below full but above zero shows that the player was hit and survived the run.
    EXPECT_LT(r["lastHP"].get<float>(), 1000);
    EXPECT_GT(r["lastHP"].get<float>(), 0);
    EXPECT_GT(r["points"].get<int>(), 0) << "crystals were collected";
    EXPECT_GT(r["Energy_now"].get<float>(), 1);
    EXPECT_TRUE(r["FIRE"].get<bool>());
    EXPECT_GT(Played("battle_hudun"), 0) << "a shield pickup was taken";

    e().LoadSceneNow("settlement");
    // The settlement scene has no battle to report on, so the result is null and not the previous
    // battle's values.
    EXPECT_TRUE(BattleReport(e()).is_null());
}

}  // namespace

namespace {

TEST_F(BattleTest, AfterTheForcedExitNoticeThePopupStillLetsThePlayerLeave) {
    e().LoadSceneNow("battle");
    Step();
    engine::GameObject* popupObject = e().FindWithTag(battle::PopupTag);
    ASSERT_NE(popupObject, nullptr);
    auto* popup = popupObject->GetComponent<menus::tanchuang>();
    ASSERT_NE(popup, nullptr);
    popup->FH();
    // 100 steps would be 2 s of game time, but at a time scale of 0 none of it passes.
    Step(100);  // the notice pauses the game, so its own quit never falls due
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(engine::Application::Get().quitRequested);
    auto* leave = popupObject->transform().GetChild(1).gameObject().GetComponentInChildren<engine::Button>();
    ASSERT_NE(leave, nullptr);
    // Full scale shows that the panel holding the leave button is open before the click.
    EXPECT_EQ(popupObject->transform().GetChild(1).localScale(), (engine::Vector3{1, 1, 1}));
    leave->Click();
    EXPECT_TRUE(engine::Application::Get().quitRequested);
}

}  // namespace
