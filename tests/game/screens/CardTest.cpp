/*
 * Plays the warehouse scene against a local backend whose replies the tests write, and checks what
 * the cards show, send and store. Replies are set before the scene loads, because the cards ask
 * while it opens. Open then waits for all of them, whereas tests about the time before the first
 * reply load the scene themselves. Pump waits for conditions that hang on the backend's thread,
 * and Seconds lets the timed delays run. A second fixture does the same for the locked tab, whose
 * last usable answer is kept in the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensWorld.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/menus/Texts.h"
#include "game/screens/EqAlive.h"
#include "game/screens/EquipmentTabs.h"
#include "game/screens/TJ_List.h"
#include "game/screens/xiaohao.h"

namespace game::menus {
namespace {

using testing::kNextKey;
using testing::kSessionKey;

// Every plane and module has a card on the warehouse's first tab.
constexpr int kParts = 36;

// The warehouse with its cards' replies set by the test: field 1 level, 2 equipped flag, 3 next
// key, 4 upgrade result, 5 to 7 balances.
struct Card : testing::ScreensWorld {
    TJ_List* card = nullptr;

    // All the cards get the same text, whatever their own id, so after Open the whole warehouse
    // has the same level and mark.
    void Open(const std::string& query) {
        backend.Answer("profile", "a#1&b#1&c#1&d#1&" + std::string(kSessionKey) + "&1&1&1&1&0&0");
        backend.Answer("equipment", query);
        e().LoadSceneNow("warehouse");
        Step();
        card = e().Find("HUD/ALLEQ/Content/lttj5")->GetComponent<TJ_List>();
        // A dash stands in the label until a reply has been read.
        ASSERT_TRUE(Pump([&] { return card->Level_Show->text != "-"; }));
        // Every card asks as the warehouse opens: all their replies are read before the test
        // taps or counts.
        ASSERT_TRUE(Settle());
        Step();
    }
    bool Shown(engine::GameObject& o) { return o.transform().localScale().x == 1; }
    std::string Message() { return card->message->text; }
    void Reply(const std::string& text) { backend.Answer("equipment", text); }
};

TEST_F(Card, AQueryShowsLevelLockAndMarkButKeepsTheKey) {
    Open("lttj5#0#off#" + std::string(kNextKey) + "#0");
    EXPECT_EQ(card->Level_Show->text, "0");
    EXPECT_TRUE(Shown(*card->suoding)) << "level 0: not owned";
    EXPECT_FALSE(Shown(*card->equipment)) << "a flag other than on hides the mark";
    EXPECT_EQ(StoredKey(), kSessionKey) << "a query hands over no key";
    // Read after Open has settled, so that no late card query can raise the count and pass for a
    // request sent by Equip.
    const int sent = backend.Hits("equipment");
    card->Equip();
    EXPECT_EQ(Message(), NotOwnedText);
    Seconds(0.2f);
    EXPECT_EQ(backend.Hits("equipment"), sent) << "nothing is sent for an item not owned";
}

TEST_F(Card, AReplyReadBeforeTheCardsStartPassIsNotUndone) {
    // A card woken by a click can hear its loopback reply before its first start pass; the
    // start's defaults (no lock, the mark) must not cover what the reply showed.
    Open("lttj5#0#off#" + std::string(kNextKey) + "#0");
    ASSERT_TRUE(Shown(*card->suoding));
    // Runs the start pass by hand after the reply has been shown, which gives the late order
    // without depending on thread timing.
    card->Start();
    EXPECT_TRUE(Shown(*card->suoding)) << "still not owned";
    EXPECT_FALSE(Shown(*card->equipment)) << "still not equipped";
}

TEST_F(Card, EquipAndUpgradeShareOneReArmOfFiveAndOneSeconds) {
    Open("lttj5#3#on#" + std::string(kSessionKey) + "#0");
    EXPECT_TRUE(Shown(*card->equipment));
    EXPECT_FALSE(Shown(*card->suoding));
    const int before = backend.Hits("equipment");
    // The checks sit on both sides of each delay: 1.0 + 3.8 = 4.8 s after Equip is still dead and
    // 5.1 s is ready, then 0.9 s and 1.1 s after Qianghua. Of the four taps, the second Equip and
    // the first Qianghua fall into the dead time, so two requests go out.
    card->Equip();
    card->Equip();
    Seconds(1.0f);
    card->Qianghua();  // 1 s after Equip: still dead
    EXPECT_FALSE(card->clickReady);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(backend.Hits("equipment"), before + 1);
    Seconds(3.8f);
    EXPECT_FALSE(card->clickReady);
    Seconds(0.3f);
    EXPECT_TRUE(card->clickReady) << "5 s after Equip";
    card->Qianghua();
    Seconds(0.9f);
    EXPECT_FALSE(card->clickReady);
    Seconds(0.2f);
    EXPECT_TRUE(card->clickReady) << "1 s after Qianghua";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(backend.Hits("equipment"), before + 2);
}

TEST_F(Card, TheKeyRotatesOnlyForEquipAndUpgrade) {
    struct Case {
        const char* action;
        bool rotates;
    } cases[] = {{"query", false}, {"equip", true}, {"upgrade", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The round before may have rotated the key, so both the stored one and the backend's are
        // put back.
        StoreKey(kSessionKey);
        backend.SealWith(kSessionKey);
        Open("lttj5#3#on#" + std::string(kNextKey) + "#0");
        if (std::string(c.action) == "query") {
            card->gameObject().SetActive(false);
            card->gameObject().SetActive(true);  // shown again: another query
        } else if (std::string(c.action) == "equip") {
            card->Equip();
        } else {
            card->Qianghua();
        }
        const int sent = backend.Hits("equipment");
        Pump([&] { return backend.Hits("equipment") > sent; });
        ASSERT_TRUE(Settle());
        Seconds(0.5f);
        EXPECT_EQ(StoredKey(), c.rotates ? kNextKey : kSessionKey);
    }
}

TEST_F(Card, AQueryReplyArrivingAfterEquipIsStillTakenForAQuery) {
    // Every card's query goes out as the warehouse opens; Equip is tapped before the replies are
    // read, and its own request finds no backend.
    backend.Answer("profile", "");
    Reply("lttj5#3#on#" + std::string(kNextKey) + "#0");
    e().LoadSceneNow("warehouse");
    Step();
    card = e().Find("HUD/ALLEQ/Content/lttj5")->GetComponent<TJ_List>();
    // Equip goes by the level label to tell whether the item is owned, so a 3 gets the tap through
    // while no reply has been read.
    card->Level_Show->text = "3";
    // The queries have already gone to the test's backend; requests made from here on reach no
    // one. The replies still to come therefore answer queries while action already says equip, and
    // a card that went by action would store the next key.
    values().StoreServerBase(testing::kConfig, "http://127.0.0.1:1");
    card->Equip();
    EXPECT_EQ(card->action, EquipAction);
    ASSERT_TRUE(Pump([&] { return backend.Hits("equipment") >= kParts; }));
    ASSERT_TRUE(Settle());
    Seconds(0.5f);
    EXPECT_TRUE(card->equipment->transform().localScale().x == 1);
    EXPECT_EQ(StoredKey(), kSessionKey) << "query replies hand over no key, whatever was tapped since";
}

TEST_F(Card, EquippingAPartTakesTheMarkOffTheOtherCardsOfItsCategory) {
    // All the cards start with the mark on, the chosen one included, so the test can see which
    // marks Equip takes off and which it leaves.
    Open("any#3#on#" + std::string(kSessionKey) + "#0");
    auto cardOf = [&](const char* path) { return e().Find(path)->GetComponent<TJ_List>(); };
    TJ_List& chosen = *cardOf("HUD/ALLEQ/Content/qlhf5");
    ASSERT_TRUE(Shown(*card->equipment));
    chosen.Equip();
    // The reply comes from the backend's own thread: wait for it rather than for game time.
    ASSERT_TRUE(Pump([&] { return !Shown(*card->equipment); })) << "another plane";
    EXPECT_TRUE(Shown(*chosen.equipment));
    EXPECT_TRUE(Shown(*cardOf("HUD/ALLEQ/Content/hjzj")->equipment)) << "a shield part stays on";
}

TEST_F(Card, UpgradeResultsShowTheirMessagesAndTheFirstSetsTheBalances) {
    struct Case {
        const char* result;
        std::string_view message;
    } cases[] = {{"1", UpgradeText1}, {"2", UpgradeText2}, {"3", UpgradeText3}, {"4", UpgradeTextOther}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        StoreKey(kSessionKey);
        backend.SealWith(kSessionKey);
        Open("lttj5#3#on#" + std::string(kSessionKey) + "#0");
        // Set after Open, so the cards' own queries got level 3, and the upgrade gets level 4 with
        // the balances 777, 55 and 11.
        Reply("lttj5#4#on#" + std::string(kSessionKey) + "#" + c.result + "#777#55#11");
        card->Qianghua();
        ASSERT_TRUE(Pump([&] { return Message() == c.message; }));
        EXPECT_EQ(card->Level_Show->text, "4");
        // Compares two truth values: result 1 must put 777 into the gold label, and results 2 to 4
        // must not, though their replies carry the same balances.
        EXPECT_EQ(Label("HUD/CurrencyBar/GoldBalance") == "777", std::string(c.result) == "1");
    }
}

TEST_F(Card, ACardIsCoveredUntilItsReplyAndItsButtonsLookDisabledWhileTheyAreDead) {
    backend.Answer("profile", "");
    Reply("lttj5#3#on#" + std::string(kSessionKey) + "#0");
    e().LoadSceneNow("warehouse");
    Step();
    card = e().Find("HUD/ALLEQ/Content/lttj5")->GetComponent<TJ_List>();
    const auto cover = [&] { return card->waiting->GetComponentInChildren<engine::Text>()->text; };
    // These checks have to come before the first Pump, which lets the reply in and lifts the
    // cover.
    EXPECT_TRUE(card->waitingForReply());
    EXPECT_TRUE(Shown(*card->waiting)) << "not owned and equipped before anything is known";
    EXPECT_EQ(cover(), WaitingText);
    ASSERT_TRUE(Pump([&] { return !card->waitingForReply(); }));
    EXPECT_FALSE(Shown(*card->waiting));
    card->Equip();
    EXPECT_FALSE(card->equipButton->interactable);
    EXPECT_FALSE(card->upgradeButton->interactable) << "equip and upgrade share the re-arm";
    Seconds(5.1f);
    EXPECT_TRUE(card->equipButton->interactable);
    EXPECT_TRUE(card->upgradeButton->interactable);

    // Shown again without a backend: the cover stays and says that no reply came.
    values().StoreServerBase(testing::kConfig, "http://127.0.0.1:1");
    card->gameObject().SetActive(false);
    card->gameObject().SetActive(true);
    ASSERT_TRUE(Pump([&] { return cover() == NoReplyText; }));
    EXPECT_TRUE(Shown(*card->waiting));
}

TEST_F(Card, TheCostAndItsIconFollowTheLevelLabel) {
    backend.Answer("profile", "");
    e().LoadSceneNow("warehouse");
    Step();
    engine::GameObject& zhzx = *e().Find("HUD/ALLEQ/Content/zhzx");  // tier 3
    ASSERT_EQ(zhzx.GetComponent<TJ_List>()->TYPE_JIEJI, 3);
    // The card would write the level from its reply into the label; switched off, it leaves the
    // label to the test. The cost component keeps running and picks up each new text within the
    // two frames given to it.
    zhzx.GetComponent<TJ_List>()->SetEnabled(false);
    auto* cost = zhzx.GetComponent<xiaohao>();
    // The rows depend on their order: 90 keeps the icon that 89 switched on, and the text that is
    // no number keeps both the icon and the cost of the row before.
    struct Case {
        const char* level;
        const char* shown;
        bool gold, fragment, diamond;
    } cases[] = {{"59", "5000", true, false, false},
                 {"60", "30", false, true, false},
                 {"89", "50", false, false, true},
                 {"90", "999999", false, false, true},    // the diamond icon stays
                 {"Lv?", "999999", false, false, true}};  // not a number: nothing changes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        cost->levelNow->text = c.level;
        Step(2);
        EXPECT_EQ(cost->XiaoHao->text, c.shown);
        EXPECT_EQ(cost->gold->IsEnabled(), c.gold);
        EXPECT_EQ(cost->suipian->IsEnabled(), c.fragment);
        EXPECT_EQ(cost->zuanshi->IsEnabled(), c.diamond);
    }
}

TEST_F(Card, EquipBeforeTheFirstReplyDoesNothing) {
    backend.Answer("profile", "");
    e().LoadSceneNow("warehouse");
    Step();
    card = e().Find("HUD/ALLEQ/Content/lttj5")->GetComponent<TJ_List>();
    // The backend counts on its own thread, so some of the 36 queries may still come in after this
    // reading; hence an upper bound below and not an exact count.
    const int sent = backend.Hits("equipment");
    card->Equip();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(card->action, QueryAction);
    Seconds(0.3f);
    EXPECT_LE(backend.Hits("equipment"), kParts + sent) << "only the cards' own queries";
}

struct Gate : testing::ScreensWorld {
    EqAlive* gate = nullptr;
    void Open() {
        backend.Answer("profile", "");
        e().LoadSceneNow("warehouse");
        Step();
        e().Find("HUD/Tabs")->GetComponent<EquipmentTabs>()->ShowTab(5);
        gate = e().Find("HUD/OTHER/Gate")->GetComponent<EqAlive>();
    }
    bool Locked() { return gate->Suo->transform().localScale().x == 1; }
};

TEST_F(Gate, OnlyAnOpenOrClosedAnswerIsCachedAndEveryStartAsksAgain) {
    struct Case {
        const char* cached;  // nullptr: none
        const char* answer;
        bool locked;
        const char* cachedAfter;
    } cases[] = {
        {nullptr, "on", false, "on"},
        {"off", "off", true, "off"},
        {"off", "on", false, "on"},
        {nullptr, "SessionRefused", true, nullptr},  // the forced exit is shown, never cached
        {"garbage", "off", true, "off"},             // an old odd cache no longer unlocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case starts from an empty entry: with the answer of the round before left in place,
        // a case meant to have no cache would run with one.
        store().DeleteKey("OtherItemsGate");
        if (c.cached) store().SetString("OtherItemsGate", c.cached);
        backend.Answer("operation", c.answer);
        // Taken before Open, because the gate asks while the tab opens and a later reading could
        // already include that request.
        const int asked = backend.Hits("operation");
        Open();
        ASSERT_TRUE(Pump([&] { return backend.Hits("operation") > asked; }));
        ASSERT_TRUE(Settle());
        Seconds(0.3f);
        EXPECT_EQ(Locked(), c.locked);
        const auto cached = store().Find("OtherItemsGate");
        EXPECT_EQ(cached.value_or("(none)"), c.cachedAfter ? c.cachedAfter : "(none)");
        // The time scale is global and outlives the scene, so it goes back to 1 before the next
        // case waits in game time.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(Gate, ShowTabShowsOnlyItsRoot) {
    Open();
    auto* tabs = e().Find("HUD/Tabs")->GetComponent<EquipmentTabs>();
    tabs->ShowTab(3);
    const engine::ObjectRef<engine::GameObject>* roots[] = {&tabs->ALLEQ,  &tabs->PLANE,  &tabs->HUDUN,
                                                            &tabs->FUWUQI, &tabs->LIAOJI, &tabs->OTHER};
    for (int i = 0; i < 6; ++i) EXPECT_EQ((*roots[i])->activeSelf(), i == 3) << i;
    // Tabs run from 0 to 5, so 6 is one past the last: the call changes nothing and tab 3 stays
    // up.
    tabs->ShowTab(6);
    EXPECT_TRUE(tabs->FUWUQI->activeSelf());
}

}  // namespace
}  // namespace game::menus
