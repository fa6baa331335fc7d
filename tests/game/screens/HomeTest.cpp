/*
 * Loads whole scenes against the fake backend and checks what a profile reply does to the home and
 * warehouse screens, their stores and the objects around them. A test sets the answer, loads the
 * scene, pumps frames until the stored session key changes or an error shows, and then reads
 * labels, scales and stored values. An accepted reply replaces the client's key, while the backend
 * goes on sealing with the key last named to it, so a further request whose reply matters needs
 * SealWith() or StoreKey() first. Previews and popups come after the reply, hence the extra waits
 * in seconds.
 */
#include <gtest/gtest.h>

#include <cctype>

#include <string>

#include "ScreensWorld.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/backend/LoadoutCache.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/catalogue/Items.h"
#include "game/menus/List.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"
#include "game/screens/ControlAll_CangkuShow.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "server/Catalogue.h"

namespace game::menus {
namespace {

using testing::kNextKey;
using testing::kSessionKey;

// Plane, shield, secondary, wingman, next key, gold, diamonds, cores, shengjin, buff, points,
// stamina, free text.
std::string Reply(const std::string& stamina = "50", const std::string& tail = "&Good luck") {
    // The default tail makes thirteen fields. The tail brings its own ampersand, so an empty one
    // leaves twelve. The next key is the fifth field and the stamina the twelfth.
    return "lttj5#35&hjzj#2&sdmy5#3&xhdd5#4&" + std::string(kNextKey) + "&1200&30&7&2&3&500&" + stamina + tail;
}

struct Home : testing::ScreensWorld {
    ControlAll_HomeShow* home = nullptr;
    GameManager* gm = nullptr;

    // The answer has to be in place before the scene loads, because the screen asks for its
    // profile as it starts. The pointers are looked up in the scene just loaded, so a second
    // Open() in the same test renews them.
    void Open(const std::string& reply) {
        backend.Answer("profile", reply);
        values().WriteLoadoutCache({});  // an old cache that the reply must delete
        e().LoadSceneNow("home");
        gm = &FirstFrame();
        home = e().Find(HomeScreenName)->GetComponent<ControlAll_HomeShow>();
    }
    bool Replied() { return backend.Hits("profile") > 0 && (StoredKey() == kNextKey || ErrorShown() != ""); }
    engine::Vector3 StaminaScale() { return e().FindWithTag(StaminaTag)->transform().localScale(); }
};

// Twelve fields are one short of what the home screen takes, so the reply is refused as a whole:
// no label is filled and the key is not replaced. The half second outlasts the 0.1 s delay before
// a preview would be built, so the last two checks do not pass merely by coming too early.
TEST_F(Home, AReplyOfTwelveFieldsShowsTheErrorKeepsTheKeyAndLeavesTheCacheDeleted) {
    Open(Reply("50", ""));
    ASSERT_TRUE(Pump([&] { return ErrorShown() == ErrorText; }));
    EXPECT_EQ(StoredKey(), kSessionKey);
    EXPECT_EQ(values().LoadoutCacheText(), backend::NoLoadout);
    EXPECT_EQ(Label("HUD/CurrencyBar/Gold"), "-") << "nothing past the field count is shown";
    Seconds(0.5f);
    EXPECT_FALSE(home->planeShown);
    EXPECT_FALSE(gm->FIRE);
}

TEST_F(Home, TheReplyFillsTheScreenStoresCacheAndKeyThenThePreviewFiresOnce) {
    Open(Reply());
    EXPECT_FALSE(gm->FIRE);
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    // The bar's horizontal scale is (stamina + 0.1) / 100, so 50 gives 0.501.
    EXPECT_FLOAT_EQ(StaminaScale().x, (50 + 0.1f) / 100);
    EXPECT_EQ(Label("HUD/StaminaBack/StaminaBar"), "50");
    EXPECT_EQ(Label(std::string(HomeTextName)), "Good luck");
    EXPECT_EQ(Label("HUD/Levels/PlaneLevel"), "35") << "the name labels show levels";
    EXPECT_EQ(home->liaoji_Level, 4);
    EXPECT_EQ(gm->PlaneLevel, 35);
    EXPECT_EQ(gm->HuDunLevel, 2);
    EXPECT_EQ(gm->FuwuqiLevel, 3);
    EXPECT_EQ(gm->LiaojiLevel, 4);
    EXPECT_EQ(home->gold_show, 1200);
    EXPECT_EQ(Label("HUD/CurrencyBar/Zuanshi"), "30");
    EXPECT_EQ(home->svip_show, 2);
    EXPECT_EQ(home->save_show, 3);
    EXPECT_EQ(home->points_show, 500);
    // The tenth field, 3 in this reply, picks the badge: T3 stands at scale 1 in both badge
    // groups. The warehouse test below does the same with 2 and T2.
    EXPECT_EQ(e().Find("HUD/TotemBadge/T3")->transform().localScale().x, 1);
    EXPECT_EQ(e().Find("HUD/HomeTotemBadge/T3")->transform().localScale().x, 1);
    const auto cache = values().ReadLoadoutCache();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->size(), 20u);
    // The equipped parts come first among the twenty entries, in the order of the reply: entry 0
    // holds the plane's code and entry 3 the wingman's level, which is kept as text.
    EXPECT_EQ((*cache)[0]->frh, "lttj5");
    EXPECT_EQ((*cache)[3]->frj, "4");

    // The walk ran with the reply; InitAll follows 0.1 s later and only then does fire start.
    EXPECT_TRUE(home->previewReady);
    EXPECT_TRUE(home->IsInvoking("InitAll"));
    EXPECT_FALSE(home->planeShown);
    EXPECT_FALSE(gm->FIRE);
    ASSERT_TRUE(Pump([&] { return bool(home->planeShown); }));
    EXPECT_TRUE(gm->FIRE);
    EXPECT_EQ(home->planeTemplate.name(), "plane_lttj5");
    engine::GameObject* holder = e().FindWithTag(battle::LoadoutHolderTag);
    // One child for each of the four equipped parts. The same count is checked after the refresh,
    // where a second build would raise it.
    EXPECT_EQ(holder->transform().childCount(), 4);
    EXPECT_EQ(home->planeShown->transform().parent(), &holder->transform());

    // A refresh updates the screen but builds no second preview.
    backend.SealWith(kNextKey);
    // The client holds the next key by now, which is why the backend was told to seal with it.
    // This reply hands back the first key, so that the stored key changes once more and the Pump
    // below has something to wait for. The plane's level goes from 35 to 36 to show that the
    // labels were filled again.
    backend.Answer("profile",
                   "lttj5#36&hjzj#2&sdmy5#3&xhdd5#4&" + std::string(kSessionKey) + "&1300&30&7&2&3&500&49&Hi");
    home->RequestProfile();
    ASSERT_TRUE(Pump([&] { return StoredKey() == kSessionKey; }));
    Seconds(0.5f);
    EXPECT_EQ(Label("HUD/Levels/PlaneLevel"), "36");
    EXPECT_EQ(holder->transform().childCount(), 4);
}

// The 0.1 in the formula keeps the scale above zero for an empty bar: 0 gives 0.1 / 100 = 0.001. A
// full bar ends slightly above one, 100.1 / 100 = 1.001.
TEST_F(Home, StaminaBarScalesByTheTable) {
    struct Case {
        const char* stamina;
        float x;
    } cases[] = {{"0", 0.001f}, {"50", 0.501f}, {"100", 1.001f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        // The round before left the next key stored. Without this reset the Pump below would end
        // at once, before the new reply, and the client would hold another key than the one the
        // backend seals with.
        StoreKey(kSessionKey);
        Open(Reply(c.stamina));
        ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
        EXPECT_NEAR(StaminaScale().x, c.x, 1e-6);
    }
}

// Text that cannot be read as a number leaves the scale the scene gave the bar, which is 1. It is
// no reason to refuse the reply: the key is still taken and the text goes to both labels
// unchanged.
TEST_F(Home, AStaminaThatIsNoNumberLeavesTheBarAndStillShowsTheText) {
    Open(Reply("lots"));
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    EXPECT_EQ(StaminaScale().x, 1);
    EXPECT_EQ(Label("HUD/StaminaBack/StaminaBar"), "lots");
    EXPECT_EQ(Label("HUD/StaminaValue"), "lots") << "also where the bar does not squash it";
}

TEST_F(Home, TheCurrencyBarNamesEachCurrencyWithItsIconAsTheCatalogueDoes) {
    Open(Reply());
    for (const char* currency : {"gold", "zuanshi", "jinghe", "shengjin"}) {
        SCOPED_TRACE(currency);
        std::string prefix(currency);
        // The scene's object names begin with a capital and the catalogue's codes do not: "gold"
        // becomes "Gold", which leads to HUD/CurrencyBar/GoldCaption and HUD/CurrencyBar/GoldIcon.
        prefix[0] = char(std::toupper(prefix[0]));
        const catalogue::Item& item = catalogue::Items().At(currency);
        EXPECT_EQ(Label("HUD/CurrencyBar/" + prefix + "Caption"), item.name);
        EXPECT_EQ(e().Find("HUD/CurrencyBar/" + prefix + "Icon")->GetComponent<engine::Image>()->sprite, item.icon);
    }
    EXPECT_EQ(Label("HUD/CurrencyBar/ShengjinCaption"), "Holy Gold") << "no code name";
}

TEST_F(Home, AMissingTotemBadgeStillStoresTheKey) {
    backend.Answer("profile", Reply());
    e().LoadSceneNow("home");
    Step();
    // Removed after the first frame, before the test waits for the reply. Filling the screen has
    // to get past the missing group, so the other badge and the key are still set, and the gap is
    // only logged, once.
    engine::Destroy(e().Find("HUD/HomeTotemBadge"));
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    EXPECT_EQ(e().Find("HUD/TotemBadge/T3")->transform().localScale().x, 1);
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(LogLinesWith(TotemMissingLog), 1);
}

// The shield slot names a part the codex does not have. The reply itself is well formed, with
// thirteen fields, so its key is stored; only the preview is dropped, for all four parts and not
// just for the shield, and fire never starts during the wait.
TEST_F(Home, AnEquippedPartMissingFromTheCodexMeansNoPreview) {
    Open("lttj5#1&nosuch#1&sdmy5#1&xhdd5#1&" + std::string(kNextKey) + "&1&1&1&1&0&0&5&x");
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    Seconds(0.5f);
    EXPECT_FALSE(home->previewReady);
    EXPECT_FALSE(home->planeShown);
    EXPECT_FALSE(gm->FIRE);
}

TEST_F(Home, TheEndlessEntryRefusesAtStaminaZeroAndLocksForThirtySecondsOtherwise) {
    Open(Reply("0"));
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    auto* navigator = e().FindWithTag(NavigatorTag)->GetComponent<ScaneLoadSc>();
    // At stamina zero the entry puts its message in the popup and returns with nothing started:
    // the click lock stays open and there is no load handle.
    navigator->gogoWujin();
    EXPECT_EQ(e().FindWithTag(PopupTag)->GetComponent<tanchuang>()->msg->text, NoStaminaText);
    EXPECT_TRUE(navigator->clickReady);
    EXPECT_FALSE(navigator->loadHandle());

    // Changing the shown text is enough to let the next call through, because the entry goes by
    // the label and not by the number in the last reply.
    e().FindWithTag(StaminaTag)->GetComponent<engine::Text>()->text = "3";
    navigator->gogoWujin();
    ASSERT_TRUE(navigator->loadHandle());
    // Holds the loaded scene back. If it became active, the home scene and the navigator under
    // test would be replaced before the thirty seconds are over.
    navigator->loadHandle()->allowSceneActivation = false;
    EXPECT_EQ(navigator->loadHandle()->scene, EndlessScene);
    // The two waits bracket the limit: still locked at 29.9 s, open again at 30.1 s.
    Seconds(29.9f);
    EXPECT_FALSE(navigator->clickReady);
    Seconds(0.2f);
    EXPECT_TRUE(navigator->clickReady);
}

// The panels' buttons at the points the demo script taps (screen pixels from the bottom left):
// each is the topmost target there once its panel is open.
TEST_F(Home, EachPanelButtonIsTheTopmostTargetWhereTheScriptTaps) {
    Open(Reply());
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    Seconds(0.5f);  // the announcements, fetched with no cache, pop up over everything
    // On a loaded machine their reply can come later than those frames: it must have opened the
    // panel before the panel is closed, or it opens over the taps.
    ASSERT_TRUE(Settle());
    Seconds(0.3f);
    // The popup covers the home screen, so the first four taps would hit it instead of the buttons
    // beneath.
    e().Find("NoticePanel")->GetComponent<tanchuang>()->Close();
    struct Tap {
        const char* panel;  // opened first; "" for the home screen itself
        float x, y;
        const char* target;
    } taps[] = {
        {"", 75, 330, "HUD/Shop"},
        {"", 205, 330, "HUD/Achievements"},
        {"", 335, 330, "HUD/Gift"},
        {"", 465, 330, "HUD/Settings"},
        {"ShopPanel", 270, 696, "ShopPanel/Panel/Offers/List_2"},
        {"ShopPanel", 270, 248, "ShopPanel/Panel/Offers/List_9"},
        {"ShopPanel", 270, 150, "ShopPanel/Panel/Close"},
        {"AchievementsPanel", 270, 760, "AchievementsPanel/Panel/Offers/List_1"},
        {"AchievementsPanel", 270, 150, "AchievementsPanel/Panel/Close"},
        {"GiftPanel", 270, 510, "GiftPanel/Panel/Input"},
        {"GiftPanel", 170, 380, "GiftPanel/Panel/Redeem"},
        {"GiftPanel", 370, 380, "GiftPanel/Panel/Close"},
        {"GiftRewardPanel", 270, 380, "GiftRewardPanel/Panel/Close"},
        {"NoticePanel", 270, 230, "NoticePanel/Panel/Close"},
        {"SettingsPanel", 270, 620, "SettingsPanel/Panel/MusicSwitch"},
        {"SettingsPanel", 270, 540, "SettingsPanel/Panel/Account"},
        {"SettingsPanel", 270, 460, "SettingsPanel/Panel/Privacy"},
        {"SettingsPanel", 270, 380, "SettingsPanel/Panel/Exit"},
        {"SettingsPanel", 270, 290, "SettingsPanel/Panel/Close"},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.target);
        tanchuang* panel = *t.panel ? e().Find(t.panel)->GetComponent<tanchuang>() : nullptr;
        if (panel) panel->Open();
        // Gives the panel time to finish opening before the raycast. The wait after Close() serves
        // the same end for the next row, which must not find the previous panel still on top.
        Seconds(0.3f);
        const engine::Graphic* hit = engine::UiSystem::Raycast({t.x, t.y});
        ASSERT_NE(hit, nullptr);
        // The raycast returns one graphic, so its full path is built by walking up the parents and
        // putting each name in front: "Close", then "Panel/Close", then "ShopPanel/Panel/Close".
        // Comparing whole paths tells apart the buttons that share a name in several panels.
        std::string path = hit->gameObject().name;
        for (const engine::Transform* p = hit->transform().parent(); p; p = p->parent())
            path = p->gameObject().name + "/" + path;
        EXPECT_EQ(path, t.target);
        if (panel) panel->Close();
        Seconds(0.3f);
    }
}

TEST_F(Home, TheAccountSwitchOfTheSettingsPanelClearsBothStoresAndOpensTheStartScreen) {
    Open(Reply());
    ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey; }));
    // This value goes to the plain store, the other of the two, so the last check can tell that
    // the switch clears both and not only the one behind store().
    engine::DeviceStores::Get().plain().SetString("AccountScreenName", "pilot");
    e().Find("HUD/Settings")->GetComponent<engine::Button>()->Click();
    Seconds(0.3f);
    e().Find("SettingsPanel/Panel/Account")->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(Pump([&] { return e().activeSceneName() == OutScene; }));
    EXPECT_EQ(store().Find(SoundSettingKey), std::string(OnValue));
    // The start screen stores the backend's address again as it starts; the account is gone.
    for (std::string_view key : {backend::AccountIdKey, backend::AccountNameKey, backend::SessionKeyKey,
                                 backend::LoadoutCacheKey, AnnouncementCacheKey})
        EXPECT_FALSE(store().HasKey(key)) << key;
    EXPECT_FALSE(engine::DeviceStores::Get().plain().HasKey("AccountScreenName")) << "both stores are cleared";
}

// The home screen's music plays while the stored switch is on; the settings switch mutes it
// and starts it again.
TEST_F(Home, TheMusicPlaysWithTheSwitchOnAndTheSwitchMutesAndStartsIt) {
    // Stored before the scene loads, since the home screen goes by the switch when it starts. The
    // test after this one leaves it out and expects silence.
    store().SetString(SoundSettingKey, OnValue);
    Open(Reply());
    Step();
    const engine::AudioSource& music = *e().Find(MusicObjectName)->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music.clip);
    EXPECT_EQ(music.clip->name(), "menu");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.volume, 1);
    EXPECT_FALSE(e().FindWithTag(NavigatorTag)->GetComponent<engine::AudioSource>()->isPlaying())
        << "one player: the navigator's stays silent";
    const auto toggle = [&] {
        e().Find("SettingsPanel/Panel/MusicSwitch")->GetComponent<engine::Button>()->Click();
        Step();
    };
    const auto onMark = [&] { return e().Find("SettingsPanel/Panel/MusicSwitch/On")->transform().localScale().x; };
    EXPECT_EQ(onMark(), 1);
    // Switching off stores the new value, sets the volume to zero and takes the mark away by
    // scaling it to 0. Switching on again brings all of it back on the same audio source, without
    // loading the scene anew.
    toggle();
    EXPECT_EQ(store().Find(SoundSettingKey), std::string(OffValue));
    EXPECT_EQ(music.volume, 0);
    EXPECT_EQ(onMark(), 0);
    toggle();
    EXPECT_EQ(music.volume, 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(onMark(), 1);
}

// A fresh install has no switch stored: the home screen stays quiet and the switch shows off.
TEST_F(Home, WithNoSwitchStoredTheHomeIsQuiet) {
    Open(Reply());
    Step();
    EXPECT_FALSE(e().Find(MusicObjectName)->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(e().Find("SettingsPanel/Panel/MusicSwitch/On")->transform().localScale().x, 0);
}

TEST_F(Home, TheCachedAnnouncementsPopUpOnTheFirstVisitOnly) {
    // Six texts separated by "#", one for each label of the panel, so the sixth, "f", ends up in
    // Show6.
    store().SetString(AnnouncementCacheKey, "a#b#c#d#e#f");
    store().SetString(AnnouncementShownKey, NotShownValue);
    auto state = [&] {
        return e().Find("NoticePanel")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    };
    Open(Reply());
    Seconds(0.5f);
    EXPECT_EQ(state(), "Shown");
    EXPECT_EQ(Label("NoticePanel/Panel/Show6"), "f");
    EXPECT_EQ(store().Find(AnnouncementShownKey), std::string(ShownValue));
    // The first visit stored the shown mark, so although the same cache is still there, the panel
    // stays hidden this time.
    Open(Reply());
    Seconds(0.5f);
    EXPECT_EQ(state(), "Hidden");
}

// Groups the tests that load the warehouse under their own name; it needs none of the pointers the
// Home fixture looks up.
struct Warehouse : testing::ScreensWorld {};

// A profile request that gets no reply says so on either screen; nothing else changes.
TEST_F(Warehouse, WithoutABackendTheHomeAndTheWarehouseShowTheNetworkMessage) {
    for (const char* scene : {"home", "warehouse"}) {
        SCOPED_TRACE(scene);
        // Signs in with an address where no server is expected to listen, so the request fails at
        // the connection. It is done anew for each scene, so both rounds start from the same key.
        SignIn("http://127.0.0.1:1", kSessionKey);
        e().LoadSceneNow(scene);
        Step();
        const auto popupText = [&] { return e().FindWithTag(PopupTag)->GetComponent<tanchuang>()->msg->text; };
        ASSERT_TRUE(Pump([&] { return popupText() == NetworkErrorText; }));
        Seconds(0.3f);
        EXPECT_TRUE(
            e().FindWithTag(PopupTag)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Shown"));
        EXPECT_EQ(ErrorShown(), "");
        EXPECT_EQ(StoredKey(), kSessionKey);
    }
    // Two scenes failed against the same address, but only the first failure is logged.
    EXPECT_EQ(LogLinesWith("http: cannot reach http://127.0.0.1:1 ("), 1) << "once a run";
}

TEST_F(Warehouse, ElevenFieldsAreEnoughButAPartWithoutLevelIsAnError) {
    // Both replies have eleven fields, two fewer than the full home reply: the stamina and the
    // free text are left out. In the second one the shield is "hjzj" with no "#" and level, which
    // makes the screen refuse the reply.
    struct Case {
        std::string reply;
        bool ok;
    } cases[] = {
        {"lttj5#1&hjzj#1&sdmy5#1&xhdd5#1&" + std::string(kNextKey) + "&900&8&6&0&2&40", true},
        {"lttj5#1&hjzj&sdmy5#1&xhdd5#1&" + std::string(kNextKey) + "&900&8&6&0&2&40", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        StoreKey(kSessionKey);
        backend.Answer("profile", c.reply);
        values().WriteLoadoutCache({});
        e().LoadSceneNow("warehouse");
        Step();
        ASSERT_TRUE(Pump([&] { return StoredKey() == kNextKey || ErrorShown() != ""; }));
        EXPECT_EQ(StoredKey(), c.ok ? kNextKey : kSessionKey);
        EXPECT_EQ(ErrorShown(), c.ok ? "" : std::string(ErrorText));
        EXPECT_EQ(values().LoadoutCacheText(), backend::NoLoadout) << "the warehouse writes no cache";
        // The gold in the refused reply is readable, yet the label keeps its "-": the parts are
        // checked before anything is shown.
        EXPECT_EQ(Label("HUD/CurrencyBar/GoldBalance"), c.ok ? "900" : "-");
        if (c.ok) {
            EXPECT_EQ(e().Find("HUD/TotemBadge/T2")->transform().localScale().x, 1);
        }
    }
}

// A next key no request could be sealed with is passed over: the stored key stays and the
// screen shows the rest of the reply, as the battle's loadout does.
TEST_F(Home, AProfileReplyWithAShortNextKeyKeepsTheKeyAndFillsTheScreen) {
    // The keys have five and nine characters, and both count as too short. Each reply is otherwise
    // complete for its screen, thirteen fields for the home and eleven for the warehouse.
    struct Case {
        const char* scene;
        std::string reply;
        const char* goldLabel;
    } cases[] = {
        {"home", "lttj5#35&hjzj#2&sdmy5#3&xhdd5#4&short&1200&30&7&2&3&500&50&Hi", "HUD/CurrencyBar/Gold"},
        {"warehouse", "lttj5#1&hjzj#1&sdmy5#1&xhdd5#1&N3xtKey89&900&8&6&0&2&40", "HUD/CurrencyBar/GoldBalance"},
    };
    // Here the stored key must not change, so it cannot signal that the reply was handled; the log
    // line does. The log goes on over both rounds, so each round waits for one line more than the
    // rounds before it.
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        backend.Answer("profile", c.reply);
        e().LoadSceneNow(c.scene);
        Step();
        ASSERT_TRUE(Pump([&] { return LogLinesWith(NextKeyKeptLog) > kept || ErrorShown() != ""; }));
        ++kept;
        Step();
        EXPECT_EQ(StoredKey(), kSessionKey);
        EXPECT_EQ(ErrorShown(), "");
        EXPECT_NE(Label(c.goldLabel), "-");
    }
}

}  // namespace
}  // namespace game::menus

namespace game::menus {
namespace {

// Every part the backend hands out must be one the client can show and build.
TEST_F(Home, EveryPartOfTheBackendsCatalogueHasACodexEntryWithATemplate) {
    const auto catalogue =
        server::Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json");
    // Collects the parts a player can get from each source: the shop's offers, the achievements,
    // the gift codes and, below, the starting loadout.
    std::vector<server::CatalogueItem> items = catalogue.offers;
    items.insert(items.end(), catalogue.achievements.begin(), catalogue.achievements.end());
    for (const auto& [code, gift] : catalogue.giftCodes) items.push_back(gift);
    const std::string_view slots[] = {PlaneCategory, ShieldCategory, SecondaryCategory, WingmanCategory};
    // The loadout lists bare codes, so the category comes from the position: plane, shield,
    // secondary, wingman. The order of slots has to match that of the catalogue's loadout, or the
    // codex lookup searches the wrong category.
    for (std::size_t i = 0; i < 4; ++i) items.push_back({catalogue.items.loadout[i], "", std::string(slots[i]), 0, ""});
    e().LoadSceneNow("home");
    const auto& codex = *e().FindWithTag(CodexTag)->GetComponent<TJ>();
    for (const auto& item : items) {
        // Items of this category, such as gold given as a reward, are not parts and need no
        // template.
        if (item.category == OtherCategory) continue;
        SCOPED_TRACE(item.item);
        engine::Transform* entry = codex.FindPart(item.item, item.category);
        ASSERT_TRUE(entry);
        const engine::Template prefab = entry->gameObject().GetComponent<List>()->GetEntryView().prefab;
        EXPECT_TRUE(prefab);
    }
}

}  // namespace
}  // namespace game::menus
