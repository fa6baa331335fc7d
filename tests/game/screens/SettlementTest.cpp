#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ScreensWorld.h"
#include "game/menus/Texts.h"
#include "game/screens/getGold.h"

namespace game::menus {
namespace {

using testing::kNextKey;
using testing::kSessionKey;

TEST(SettlementAmount, FollowsTheBandsAndTruncatesTowardZero) {
    struct Case {
        std::int64_t points, amount;
    } cases[] = {{133, 13},       {10000, 1000},  {10019, 1000}, {10020, 1001},  {50000, 3000},
                 {50024, 3000},   {50025, 3001},  {100000, 5000}, {-867, -86},   {9, 0},
                 {-9, 0},         {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(SettlementAmount(c.points), c.amount) << c.points;
    std::int64_t last = SettlementAmount(-1000);
    for (std::int64_t p = -1000; p <= 120000; ++p) {
        const std::int64_t amount = SettlementAmount(p);
        ASSERT_GE(amount, last) << p;
        last = amount;
    }
}

struct Settlement : testing::ScreensWorld {
    getGold* gold = nullptr;
    void Open() {
        e().LoadSceneNow("settlement");
        Step();
        gold = e().Find("Settlement")->GetComponent<getGold>();
    }
};

TEST_F(Settlement, TheScoreIsConvertedShownReportedOnceAndThenForgotten) {
    store().SetString(LastScoreKey, "9867");
    backend.Answer("settlement", "a#1&b#1&c#1&d#1&" + std::string(kNextKey) + "&0&0");
    Open();
    Seconds(0.46f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "-");
    Seconds(0.04f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "10000");
    EXPECT_EQ(Label("HUD/Panel/Gold"), "1000");
    EXPECT_EQ(Label("HUD/Panel/Reward2"), LastScoreDefault);
    EXPECT_EQ(LogLinesWith(SettlementAmountLog), 3);
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    EXPECT_FALSE(store().Find(LastScoreKey)) << "booked: the next visit pays nothing again";

    backend.SealWith(kNextKey);
    Open();
    Seconds(0.6f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "133");
    EXPECT_EQ(Label("HUD/Panel/Gold"), "13");
}

TEST_F(Settlement, AReportWithAShortNextKeyIsBookedAndKeepsTheKey) {
    store().SetString(LastScoreKey, "500");
    backend.Answer("settlement", "a#1&b#1&c#1&d#1&short&0&0");
    Open();
    ASSERT_TRUE(Pump([&] { return LogLinesWith(NextKeyKeptLog) == 1; }));
    Step();
    EXPECT_FALSE(store().Find(LastScoreKey)) << "the backend took the report";
    EXPECT_EQ(StoredKey(), kSessionKey);
    EXPECT_EQ(LogLinesWith(SettlementErrorLog), 0);
}

TEST_F(Settlement, AFailedReportKeepsTheScoreAndTheKey) {
    store().SetString(LastScoreKey, "500");
    backend.Answer("settlement", "too&few");
    Open();
    ASSERT_TRUE(Pump([&] { return LogLinesWith(SettlementErrorLog) == 4; }));
    EXPECT_EQ(store().Find(LastScoreKey).value_or(""), "500");
    EXPECT_EQ(StoredKey(), kSessionKey);
}

TEST_F(Settlement, ScoresAtTheEdgeOfIntAndTextsThatAreNoNumber) {
    store().SetString(LastScoreKey, std::to_string(std::numeric_limits<int>::max()));
    backend.Answer("settlement", "");
    Open();
    Seconds(0.6f);
    EXPECT_EQ(gold->pointsTotal, std::int64_t{std::numeric_limits<int>::max()} + 133) << "no wrap";
    EXPECT_GT(gold->num, 0);

    store().SetString(LastScoreKey, "lots");
    Open();
    Seconds(0.6f);
    EXPECT_EQ(Label("HUD/Panel/Points"), "-") << "nothing shown or sent";
}

}  // namespace
}  // namespace game::menus
