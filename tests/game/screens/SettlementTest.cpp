/*
 * Checks how a battle's score becomes gold and how the settlement scene reports it. The conversion
 * is tested alone first; the other tests put a score in the device store, script the fake
 * backend's reply and open the scene. The scene adds 133 to the score and credits the reward once
 * the report is taken. A score that could not be sent stays in the store for a later visit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ScreensWorld.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"
#include "game/screens/getGold.h"

namespace game::menus {
namespace {

using testing::kNextKey;
using testing::kSessionKey;

// A tenth up to 10000 points, a twentieth of the next 40000, a twenty-fifth beyond: 50025 gives
// 1000 + 2000 + 1 = 3001. Fractions are dropped toward zero, so -867 gives -86, not -87.
TEST(SettlementAmount, FollowsTheBandsAndTruncatesTowardZero) {
    struct Case {
        std::int64_t points, amount;
    } cases[] = {{133, 13},     {10000, 1000},  {10019, 1000}, {10020, 1001}, {50000, 3000}, {50024, 3000},
                 {50025, 3001}, {100000, 5000}, {-867, -86},   {9, 0},        {-9, 0},       {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(SettlementAmount(c.points), c.amount) << c.points;
    std::int64_t last = SettlementAmount(-1000);
    // Sweeps across zero and both band edges: more points must never pay less.
    for (std::int64_t p = -1000; p <= 120000; ++p) {
        const std::int64_t amount = SettlementAmount(p);
        ASSERT_GE(amount, last) << p;
        last = amount;
    }
}

struct Settlement : testing::ScreensWorld {
    getGold* gold = nullptr;
    // Each call loads the scene afresh and replaces `gold`, so a test can visit the settlement
    // again.
    void Open() {
        e().LoadSceneNow("settlement");
        Step();
        gold = e().Find("Settlement")->GetComponent<getGold>();
    }
    std::string PopupText() { return e().FindWithTag(PopupTag)->GetComponent<tanchuang>()->msg->text; }
};

TEST_F(Settlement, TheScoreIsConvertedShownReportedAndCreditedOnceTheBackendTookIt) {
    store().SetString(LastScoreKey, "9867");
    backend.Answer("settlement", "a#1&b#1&c#1&d#1&" + std::string(kNextKey) + "&0&0");
    Open();
    Seconds(0.46f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "-");
    Seconds(0.04f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "10000");
    EXPECT_EQ(Label("HUD/Panel/Gold"), RewardPendingText) << "not credited before the reply";
    EXPECT_EQ(Label("HUD/Panel/Reward2"), LastScoreDefault);
    EXPECT_EQ(LogLinesWith(SettlementAmountLog), 3);
    // The stored key changes when the reply is handled; one more step brings the label up to date.
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    Step();
    EXPECT_EQ(Label("HUD/Panel/Gold"), "1000");
    EXPECT_TRUE(gold->credited());
    EXPECT_EQ(PopupText(), "") << "nothing to tell";
    EXPECT_FALSE(store().Find(LastScoreKey)) << "booked: the next visit pays nothing again";
    EXPECT_FALSE(store().Find(UnsentScoresKey));

    // The first reply handed over kNextKey, so the fake backend has to seal with it from here on.
    // No score is stored now, which leaves the 133 alone: 13 gold.
    backend.SealWith(kNextKey);
    Open();
    Seconds(0.6f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "133");
    ASSERT_TRUE(Pump([&] { return gold->credited(); }));
    EXPECT_EQ(Label("HUD/Panel/Gold"), "13");
}

TEST_F(Settlement, AReportWithAShortNextKeyIsBookedAndKeepsTheKey) {
    store().SetString(LastScoreKey, "500");
    // The fifth field is the next session key; these five characters are too few for one.
    backend.Answer("settlement", "a#1&b#1&c#1&d#1&short&0&0");
    Open();
    ASSERT_TRUE(Pump([&] { return LogLinesWith(NextKeyKeptLog) == 1; }));
    Step();
    EXPECT_TRUE(gold->credited()) << "the backend took the report";
    EXPECT_FALSE(store().Find(UnsentScoresKey));
    EXPECT_EQ(StoredKey(), kSessionKey);
    EXPECT_EQ(LogLinesWith(SettlementErrorLog), 0);
}

// A report the backend did not take credits nothing and says so; its score waits among the
// unsent ones, so a later battle's game over cannot overwrite it, and the next settlement sends
// it after its own.
TEST_F(Settlement, AFailedReportCreditsNothingSaysSoAndTheNextSettlementSendsItToo) {
    store().SetString(LastScoreKey, "500");
    backend.Answer("settlement", "too&few");
    Open();
    ASSERT_TRUE(Pump([&] { return LogLinesWith(SettlementErrorLog) == 4; }));
    Step();
    EXPECT_EQ(Label("HUD/Panel/Points"), "633");
    EXPECT_EQ(Label("HUD/Panel/Gold"), RewardNotCreditedText);
    EXPECT_FALSE(gold->credited());
    EXPECT_EQ(PopupText(), RewardFailedText);
    EXPECT_EQ(StoredKey(), kSessionKey);
    // Kept without the 133, which the later report adds again.
    EXPECT_EQ(store().Find(UnsentScoresKey).value_or(""), "500");
    EXPECT_FALSE(store().Find(LastScoreKey));

    // The next battle ends with 9867; the backend answers again (the key stays the same).
    store().SetString(LastScoreKey, "9867");
    backend.Answer("settlement", "a#1&b#1&c#1&d#1&" + std::string(kSessionKey) + "&0&0");
    Open();
    ASSERT_TRUE(Pump([&] { return gold->earlierCredited() != 0; }));
    // The failed report, then this battle's own and the kept one.
    EXPECT_EQ(backend.Hits("settlement"), 3);
    EXPECT_TRUE(gold->credited());
    EXPECT_EQ(Label("HUD/Panel/Gold"), "1000");
    EXPECT_EQ(gold->earlierCredited(), 63) << "633 points";
    EXPECT_EQ(PopupText(), std::string(EarlierRewardText) + "63" + std::string(EarlierRewardUnit));
    EXPECT_FALSE(store().Find(UnsentScoresKey));
}

TEST_F(Settlement, WithoutABackendTheScoreIsKeptAndTheRewardNotCredited) {
    WriteUnsentScores({70, 80});
    // The test runs no backend at this address, so the report cannot be delivered.
    SignIn("http://127.0.0.1:1", kSessionKey);
    store().SetString(LastScoreKey, "90");
    Open();
    ASSERT_TRUE(Pump([&] { return PopupText() == RewardFailedText; }));
    EXPECT_EQ(Label("HUD/Panel/Gold"), RewardNotCreditedText);
    EXPECT_EQ(ReadUnsentScores(), (std::vector<std::int64_t>{70, 80, 90})) << "oldest first";
    EXPECT_EQ(LogLinesWith(backend::RequestLogPrefix), 1) << "the earlier ones wait for a backend";
}

TEST_F(Settlement, ScoresAtTheEdgeOfIntAndTextsThatAreNoNumber) {
    store().SetString(LastScoreKey, std::to_string(std::numeric_limits<int>::max()));
    backend.Answer("settlement", "");
    Open();
    Seconds(0.6f);
    // 2147483647 + 133 does not fit in 32 bits, so the total has to be held in 64.
    EXPECT_EQ(gold->pointsTotal, std::int64_t{std::numeric_limits<int>::max()} + 133) << "no wrap";
    EXPECT_GT(gold->num, 0);

    store().SetString(LastScoreKey, "lots");
    Open();
    Seconds(0.6f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "-") << "nothing shown or sent";
}

}  // namespace
}  // namespace game::menus
