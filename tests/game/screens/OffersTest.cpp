/*
 * Drives the shop, the achievements, the gift code and the announcements in a small scene and
 * checks how each reads its reply. A test sets an answer, calls the method behind a button, waits
 * with Await() for the request and its reply, and then compares labels, the stored key and the
 * number of log lines. Shop and achievement replies begin with the next session key, so a later
 * request needs SealWith() or StoreKey() to keep both sides on the same key. Gift and announcement
 * replies carry none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/screens/chengjiu.h"
#include "game/screens/cj_list.h"
#include "game/screens/getGonggao.h"
#include "game/screens/getcdk.h"
#include "game/screens/sd_list.h"
#include "game/screens/shangdian.h"

namespace game::menus {
namespace {

using testing::kNextKey;
using testing::kSessionKey;

constexpr const char* kMessage = "ScaneLoadSc/tanchuang/Message";

// The key comes first and each offer follows after an ampersand, so nine offers make ten fields.
// An offer is code, kind, price and price type, joined by "#".
std::string ListReply(const std::vector<std::string>& offers) {
    std::string reply = kNextKey;
    for (const auto& o : offers) reply += "&" + o;
    return reply;
}

// The shop, the achievements, the gift code and the announcements of a small scene.
struct Offers : testing::ScreensWorld {
    // The overlay supplies the test's own scenes, so it has to be set before Open() loads
    // "offers".
    Offers() { e().assets().SetSceneOverlay(LANEWING_SOURCE_DIR "/tests/game/screens/data/scenes"); }
    void Open() {
        e().LoadSceneNow("offers");
        Step();
        shop = e().Find("UI/Shop")->GetComponent<shangdian>();
        achievements = e().Find("UI/Achievements")->GetComponent<chengjiu>();
        gift = e().Find("UI/Gift")->GetComponent<getcdk>();
    }
    sd_list& Entry(int i) { return *e().Find("UI/Shop/List_" + std::to_string(i))->GetComponent<sd_list>(); }
    // Any name other than the first three stands for the Shengjin icon. The result is the object's
    // own active flag, whatever the state of its parents.
    bool Shown(int i, std::string_view icon) {
        sd_list& entry = Entry(i);
        const engine::GameObject& go = icon == "Gold"      ? *entry.typeGold
                                       : icon == "Jinghe"  ? *entry.typeJinghe
                                       : icon == "Zuanshi" ? *entry.typeZhuanshi
                                                           : *entry.typeShengjin;
        return go.activeSelf();
    }
    // Sends and waits for the answer: the message changes or the backend logs its line.
    void Await(const std::string& path, int hits) {
        // The hit count runs over the backend's whole life and is not reset between requests, so
        // callers pass the total they expect and not the number of new requests.
        ASSERT_TRUE(Pump([&] { return backend.Hits(path) >= hits; }));
        // The server has the request; its reply may still be on the way on a loaded machine.
        ASSERT_TRUE(Settle());
        Step(20);
    }
    void Message(const std::string& text) { e().Find(kMessage)->GetComponent<engine::Text>()->text = text; }

    shangdian* shop = nullptr;
    chengjiu* achievements = nullptr;
    getcdk* gift = nullptr;
};

TEST_F(Offers, AListFillsTheEntriesUpToTheFirstItemTheCodexLacks) {
    Open();
    // The fifth offer names an item the codex lacks. Entries 1 to 4 are complete, entry 5 has its
    // price but no name, and from entry 6 on the labels keep the scene's "-".
    backend.Answer("shop", ListReply({"cyyl5#Plane#3000#gold", "zhzx#Plane#80#zuanshi", "wxly#Plane#40#jinghe",
                                      "fhly#Plane#10#shengjin", "nosuch#Plane#1#gold", "sssy5#Plane#2500#gold",
                                      "qlhf5#Plane#1#gold", "zclm5#Plane#1#gold", "yyhl5#Plane#1#gold"}));
    shop->GrtList();
    Await("shop", 1);
    EXPECT_EQ(StoredKey(), kNextKey) << "the key was taken before the entries";
    EXPECT_EQ(Label("UI/Shop/List_1/Name"), "cyyl5");
    EXPECT_EQ(Label("UI/Shop/List_2/Price"), "80");
    EXPECT_EQ(Entry(2).equipTypeCX, PlaneCategory);
    EXPECT_EQ(Label("UI/Shop/List_4/Name"), "fhly");
    EXPECT_EQ(Label("UI/Shop/List_5/Price"), "1") << "stored and shown before the codex lookup failed";
    EXPECT_EQ(Label("UI/Shop/List_5/Name"), "-");
    EXPECT_EQ(Label("UI/Shop/List_6/Price"), "-");
    EXPECT_EQ(LogLinesWith(OfferReplyErrorLog), 1);
    EXPECT_EQ(LogLinesWith(ShopFilledLog), 0);

    struct Icons {
        int entry;
        const char* shown;
    } icons[] = {{1, "Gold"}, {2, "Zuanshi"}, {3, "Jinghe"}, {4, "Shengjin"}};
    // Four entries by four icons, sixteen checks: the icon of the offer's price type is active and
    // the other three are not.
    for (const Icons& c : icons)
        for (const char* icon : {"Gold", "Zuanshi", "Jinghe", "Shengjin"})
            EXPECT_EQ(Shown(c.entry, icon), std::string(icon) == c.shown) << c.entry << icon;

    // An unknown price type keeps the icon of the offer before.
    backend.SealWith(kNextKey);
    // The first list failed halfway but had already replaced the key, so the backend now seals
    // with the next one. All nine codes exist this time, which is why the list is filled to its
    // end and logged once.
    backend.Answer("shop", ListReply({"cyyl5#Odd#1#pebbles", "zhzx#Plane#1#gold", "wxly#Plane#1#gold",
                                      "fhly#Plane#1#gold", "sssy5#Plane#1#gold", "sssy5#Plane#1#gold",
                                      "qlhf5#Plane#1#gold", "zclm5#Plane#1#gold", "yyhl5#Plane#1#gold"}));
    shop->GrtList();
    Await("shop", 2);
    EXPECT_TRUE(Shown(1, "Gold"));
    EXPECT_FALSE(Shown(1, "Zuanshi"));
    EXPECT_EQ(Entry(1).equipType, "Odd");
    EXPECT_EQ(Entry(1).equipTypeCX, PlaneCategory) << "an unknown kind keeps the previous category";
    EXPECT_EQ(LogLinesWith(ShopFilledLog), 1);
}

TEST_F(Offers, ClaimResultsPickTheShopsAndTheAchievementsMessages) {
    // The same code can differ between the two screens: "short" leaves the home alone after a
    // purchase but refreshes it after a claim. An unknown code, "odd", keeps the old message and
    // still takes the key.
    struct Case {
        bool shop;
        const char* code;
        std::string_view message;
        bool refreshesHome;
    } cases[] = {{true, "granted", BuyText1, true},    {true, "short", BuyTextB, false},
                 {true, "owned", BuyTextE, false},     {true, "odd", "unchanged", false},
                 {false, "granted", ClaimText1, true}, {false, "claimed", ClaimTextC, false},
                 {false, "locked", ClaimTextD, false}, {false, "short", ClaimTextB, true},
                 {false, "odd", "unchanged", false}};
    Open();
    for (const Case& c : cases) {
        const std::string path = c.shop ? "shop" : "achievement";
        const int before = backend.Hits(path);
        backend.Answer(path, std::string(kNextKey) + "&" + c.code);
        Message("unchanged");
        // Lines and hits are counted before the request and compared as differences, because both
        // pile up over the nine cases.
        const int errors = LogLinesWith(OfferReplyErrorLog);
        // The case before stored the next key, while the backend still seals with the session key.
        StoreKey(kSessionKey);
        if (c.shop) shop->BuyItem("3");
        else achievements->ClaimReward("3");
        Await(path, before + 1);
        EXPECT_EQ(Label(kMessage), c.message) << path << " " << c.code;
        EXPECT_EQ(StoredKey(), kNextKey) << c.code;
        // This scene has no home screen: asking it for the profile is what ends the reply.
        EXPECT_EQ(LogLinesWith(OfferReplyErrorLog) - errors, c.refreshesHome ? 1 : 0) << path << " " << c.code;
    }
}

TEST_F(Offers, AShortOrRefusedReplyLeavesTheSessionKeyUsable) {
    Open();
    int hits = 0;
    // None of these replies may replace the key, even where a good one stands at the front: a key
    // alone lacks the result, and a key with two more fields is too short for a list. As the key
    // stays, all three rounds work without SealWith().
    for (const std::string& reply :
         {std::string(backend::ForcedExitReply), std::string(kNextKey), std::string(kNextKey) + "&only&three"}) {
        backend.Answer("shop", reply);
        if (reply.find('&') == std::string::npos) shop->BuyItem("1");
        else shop->GrtList();
        Await("shop", ++hits);
        EXPECT_EQ(StoredKey(), kSessionKey) << reply;
    }
}

TEST_F(Offers, EquipSendsTheEquipOperationAndNeverTheLastPurchase) {
    Open();
    backend.Answer("shop", std::string(kNextKey) + "&granted");
    // Equip goes by the level on the label. With "0" it shows the refusal and sends nothing, so
    // the hit count stays at zero.
    e().Find("UI/Shop/Level")->GetComponent<engine::Text>()->text = "0";
    shop->Equip();
    EXPECT_EQ(Label(kMessage), NotOwnedText);
    EXPECT_EQ(backend.Hits("shop"), 0);

    shop->BuyItem("2");
    Await("shop", 1);
    Message("unchanged");
    // The purchase is answered and its message overwritten, and the label now says the part is
    // owned. The backend gives the same "granted" to the equip request, so only the remembered
    // action keeps it from being reported as a purchase.
    e().Find("UI/Shop/Level")->GetComponent<engine::Text>()->text = "3";
    backend.SealWith(kNextKey);
    shop->Equip();
    Await("shop", 2);
    EXPECT_EQ(shop->TYPE_NAME, EquipAction);
    EXPECT_EQ(shop->equipValue, EquipAction);
    EXPECT_EQ(Label(kMessage), "unchanged") << "a granted answer to equip is no second purchase";
}

TEST_F(Offers, AchievementsShowOtherItemsFromTheCodex) {
    Open();
    backend.Answer("achievement",
                   ListReply({"gold#Other#500#gold", "zuanshi#Other#20#zuanshi", "jinghe#Other#10#jinghe",
                              "gold#Other#1000#gold", "caijue#Plane#1#gold", "mydy5#Plane#1#gold"}));
    achievements->GetJiangli();
    Await("achievement", 1);
    EXPECT_EQ(Label("UI/Achievements/List_1/Name"), "gold");
    EXPECT_EQ(Label("UI/Achievements/List_4/Price"), "1000");
    EXPECT_EQ(e().Find("UI/Achievements/List_2")->GetComponent<cj_list>()->equipTypeCX, OtherCategory);
    EXPECT_EQ(Label("UI/Achievements/List_6/Name"), "mydy5");
    EXPECT_EQ(StoredKey(), kNextKey);
}

TEST_F(Offers, GiftCodeLengthsAreCountedInCharacters) {
    // Six to eight characters are sent, anything else is refused on the spot. The escaped rows use
    // two bytes for each character: the first has 12 bytes but 6 characters and passes, the second
    // has 18 bytes and 9 characters and does not.
    struct Case {
        const char* code;
        bool sent;
        std::string_view message;
        int length;
    } cases[] = {
        {"", false, GiftEmptyText, 0},
        {"ABCDE", false, GiftLengthText, 5},
        {"ABCDEF", true, "", 6},
        {"ABCDEFG", true, "", 7},
        {"ABCDEFGH", true, "", 8},
        {"ABCDEFGHI", false, GiftLengthText, 9},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC", true, "", 6},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC", false, GiftLengthText, 9}};
    Open();
    backend.Answer("gift", "tag#invalid");
    int hits = 0;
    for (const Case& c : cases) {
        Message("");
        const std::string lengthLine = std::string(GiftCodeLengthLog) + std::to_string(c.length);
        // Lengths 6 and 9 occur twice in the table, so the line is counted before and after. One
        // line is expected for each click, whether the code is sent or refused.
        const int lengthLines = LogLinesWith(lengthLine);
        gift->input->text = c.code;
        gift->ClickCDK();
        if (c.sent) {
            Await("gift", ++hits);
            EXPECT_EQ(Label(kMessage), GiftInvalidText) << c.length;
        } else {
            Step(20);
            EXPECT_EQ(backend.Hits("gift"), hits) << c.length;
            EXPECT_EQ(Label(kMessage), c.message) << c.length;
        }
        EXPECT_EQ(LogLinesWith(lengthLine), lengthLines + 1) << c.length;
        if (*c.code) {
            EXPECT_EQ(LogLinesWith(c.code), 0) << "the code itself is never logged";
        }
    }
}

TEST_F(Offers, GiftRepliesShowTheRewardARefusalOrTheCodeText) {
    Open();
    // The fields are a leading tag, the result, the reward's code and its kind. Success shows the
    // reward and empties the input.
    backend.Answer("gift", "tag#granted#mzhd5#Plane");
    gift->input->text = "LANE2026";
    gift->SendGiftCode();
    Await("gift", 1);
    EXPECT_EQ(Label("UI/Gift/RewardName"), "mzhd5");
    EXPECT_EQ(gift->input->text, "");
    EXPECT_EQ(StoredKey(), kSessionKey) << "a gift reply hands over no key";

    // A result such as "used" is shown as it stands and also empties the input, since the backend
    // has given its verdict on the code.
    backend.Answer("gift", "tag#used");
    gift->input->text = "LANE2026";
    gift->SendGiftCode();
    Await("gift", 2);
    EXPECT_EQ(Label(kMessage), "used");
    EXPECT_EQ(gift->input->text, "");

    // With the tag alone there is no result to read, so the player's code stays in the field.
    backend.Answer("gift", "tag");
    gift->input->text = "LANE2026";
    gift->SendGiftCode();
    Await("gift", 3);
    EXPECT_EQ(gift->input->text, "LANE2026") << "an unreadable reply keeps the field";
}

// Adds a visit that leaves time for the announcements to appear. Its Shown() hides the icon check
// of the base fixture and returns "(none)" where no mark is stored, which tells a missing mark
// from a stored one.
struct Announcements : Offers {
    void Visit() {
        Open();
        Seconds(0.3f);
    }
    std::string Shown() { return store().Find(AnnouncementShownKey).value_or("(none)"); }
};

TEST_F(Announcements, ACacheIsShownOnceAndAFetchIsShownTwice) {
    store().SetString(AnnouncementCacheKey, "a#b#c#d#e#f");
    store().SetString(AnnouncementShownKey, NotShownValue);
    Visit();
    EXPECT_EQ(Label("UI/Announcements/Show6"), "f");
    EXPECT_EQ(Shown(), ShownValue);
    Visit();
    EXPECT_EQ(Label("UI/Announcements/Show1"), "-");

    // Without a cache the next visit has to ask the backend. That visit shows and caches the texts
    // but leaves the mark unset, so the visit after it shows them again from the cache and only
    // then sets the mark; the single hit proves that it did not fetch again.
    store().DeleteKey(AnnouncementCacheKey);
    store().DeleteKey(AnnouncementShownKey);
    backend.Answer("operation", "1#2#3#4#5#6#7");
    Visit();
    ASSERT_TRUE(Pump([&] { return store().HasKey(AnnouncementCacheKey); }));
    Step();
    EXPECT_EQ(Label("UI/Announcements/Show6"), "6") << "the first six of seven";
    EXPECT_EQ(Shown(), "(none)") << "a fetch does not mark them shown";
    Visit();
    EXPECT_EQ(Label("UI/Announcements/Show1"), "1");
    EXPECT_EQ(Shown(), ShownValue);
    EXPECT_EQ(backend.Hits("operation"), 1);
}

TEST_F(Announcements, TooFewTextsShowThePlaceholder) {
    // Five texts are one too few. The placeholder takes their place and the shown mark stays
    // unset.
    store().SetString(AnnouncementCacheKey, "a#b#c#d#e");
    Visit();
    EXPECT_EQ(Label("UI/Announcements/Show1"), AnnouncementPlaceholder);
    EXPECT_EQ(Shown(), "(none)");

    store().DeleteKey(AnnouncementCacheKey);
    backend.Answer("operation", "only#two");
    Visit();
    ASSERT_TRUE(Pump([&] { return LogLinesWith(AnnouncementReplyErrorLog) == 1; }));
    EXPECT_EQ(Label("UI/Announcements/Show6"), AnnouncementPlaceholder);
    // A fetched reply that is too short is not cached, so it cannot stand in for real
    // announcements on a later visit.
    EXPECT_FALSE(store().HasKey(AnnouncementCacheKey));
}

}  // namespace
}  // namespace game::menus
