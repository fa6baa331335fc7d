// The start scene against the loopback backend: the version gate, the login's whole path to the
// home scene, the consent dialog and the loadout download.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/render/Application.h"
#include "engine/time/Time.h"
#include "game/account/yinsi.h"
#include "game/backend/LoadoutCache.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"
#include "server/ProtocolCodec.h"
#include "tests/game/account/StartFixture.h"

namespace game::account {
namespace {

using testing::StartScreen;

// Through the service login on a fresh device up to the version gate's answer.
struct SignedIn : StartScreen {
    void SignInFresh() {
        Consent();
        Open();
        gate().LoginBT->SetActive(false);  // shown at start while no account is stored
        login().Click();
        Settle();
    }
};

struct VersionCase {
    const char* name;
    std::string version;     // the backend's answer
    std::string baseSuffix;  // a wrong path makes every reply an error page
    std::string_view shown;  // "" : no message
    bool loginButton;
    bool forcedExit;
};

class VersionReplies : public SignedIn, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionReplies, AreHandledInTheirOrder) {
    const VersionCase& c = GetParam();
    RealBackend(c.version);
    // The session comes from the real backend; then the version check may go elsewhere.
    Consent();
    Open();
    login().Click();
    Settle();
    ASSERT_TRUE(sessionKey()) << "signed in";
    UseBase(server->base() + c.baseSuffix);
    login().msg->text.clear();
    Open();  // a fresh start with the stored account checks the version at once
    gate().LoginBT->SetActive(false);
    gate().GetLevel();
    Settle();
    EXPECT_EQ(message(), c.shown);
    EXPECT_EQ(messageOpen(), !c.shown.empty());
    EXPECT_EQ(loginButtonShown(), c.loginButton);
    const auto& popup = *e().FindWithTag(PopupTag)->GetComponent<menus::tanchuang>();
    EXPECT_EQ(popup.msg->text == menus::ForcedExitText, c.forcedExit);
    EXPECT_EQ(popup.transform().GetChild(1).localScale().x, c.forcedExit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionReplies,
    ::testing::Values(VersionCase{"ForcedExit", std::string(ForcedExitReply), "", menus::ForcedExitText, false, true},
                      VersionCase{"SettlementName", std::string(SettlementScene), "", "", false, false},
                      VersionCase{"Equal", "1", "", "", true, false},
                      VersionCase{"Lower", "0", "", ServerProblemText, false, false},
                      VersionCase{"Higher", "2", "", UpdateRequiredText, false, false},
                      VersionCase{"NotANumber", "one", "", "", false, false},
                      VersionCase{"Unreadable", "1", "/nowhere", ServerProblemText, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SignedIn, AFreshDeviceSignsInThroughTheServiceAndReachesHome) {
    RealBackend();
    SignInFresh();
    EXPECT_EQ(LogLinesWith(ServiceLoginOkLog), 1);
    EXPECT_NE(values().AccountId(), NotLoggedIn);
    EXPECT_EQ(cipher.DecryptDefault(values().AccountId())->size(), 32u);
    EXPECT_NE(login().Info->text.find(InfoCaptionId), std::string::npos);
    const auto firstKey = sessionKey();
    ASSERT_TRUE(firstKey);
    EXPECT_TRUE(loginButtonShown());
    // The announcements were fetched once, and the follow-up a second later finds them.
    ASSERT_TRUE(store().Find(AnnouncementCacheKey));
    EXPECT_EQ(store().Find(AnnouncementShownKey), std::string(NotShownValue));
    store().SetString(AnnouncementShownKey, ShownValue);
    Seconds(1.1f);
    EXPECT_EQ(store().Find(AnnouncementShownKey), std::string(NotShownValue));

    login().RequestLoadoutDownload();
    Settle();
    EXPECT_EQ(e().activeSceneName(), HomeScene);
    const auto cache = values().ReadLoadoutCache();
    ASSERT_TRUE(cache);
    // At the shipped catalogue's level for a new account.
    EXPECT_EQ((*cache)[0], backend::MakeLoadoutRecord("lttj5", PlaneCategory, "60", OnValue));
    EXPECT_NE(sessionKey(), firstKey) << "the download hands over the next key";
}

TEST_F(SignedIn, ASwitchOfAccountSignsIntoTheAccountNamedAtTheSignIn) {
    RealBackend();
    SignInFresh();
    const auto idOf = [&] { return cipher.DecryptDefault(values().AccountId()).value_or(""); };
    const std::string own = idOf();
    ASSERT_EQ(own.size(), 32u);
    // The settings' account switch leaves nothing stored; the sign-in then takes a name.
    const auto signInAs = [&](const std::string& name) {
        store().DeleteAll();
        Consent();
        Open();
        login().accountName->text = name;
        login().Click();
        Settle();
        return idOf();
    };
    const std::string alice = signInAs("Alice");
    EXPECT_EQ(alice.size(), 32u);
    EXPECT_NE(alice, own) << "another account";
    EXPECT_EQ(cipher.DecryptDefault(values().AccountName()), "Alice") << "the account goes by its name";
    EXPECT_TRUE(sessionKey()) << "and has a session of its own";
    EXPECT_NE(signInAs("Björn Ö"), alice) << "each name its own account";
    EXPECT_EQ(signInAs(" Alice "), alice) << "the same name, the same account";
    EXPECT_EQ(signInAs(""), own) << "no name: the device's own account";
}

TEST_F(StartScreen, AFreshDeviceShowsTheLoginButtonWithoutAnyRequest) {
    RealBackend();
    Open();
    Settle();
    EXPECT_TRUE(loginButtonShown());
    EXPECT_EQ(LogLinesWith(RequestLogPrefix), 0);
}

TEST_F(StartScreen, WithAnAccountButNoSessionTheCheckCannotBeBuilt) {
    RealBackend();
    StoreAccount("0123456789abcdef0123456789abcdef");
    Open();
    Settle();
    EXPECT_EQ(message(), ServerProblemText);
    EXPECT_TRUE(loginButtonShown());
    EXPECT_EQ(LogLinesWith(RequestLogPrefix), 0);
}

TEST_F(StartScreen, AStalledServerTimesOutIntoTheNetworkMessage) {
    // A listener that answers only once the test is over, long after the client gave up.
    httplib::Server stalled;
    std::atomic<bool> over = false;
    stalled.Get(".*", [&over](const httplib::Request&, httplib::Response&) {
        for (int i = 0; i < 300 && !over; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    const int port = stalled.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { stalled.listen_after_bind(); });
    UseBase("http://127.0.0.1:" + std::to_string(port));
    engine::Settings s = engine::DeviceStores::Get().settings();
    s.Set("httpTimeoutMs", "300");
    engine::DeviceStores::Get().UseSettings(s);
    Consent();
    StoreAccount("0123456789abcdef0123456789abcdef");
    StoreSession();
    Open();
    gate().LoginBT->SetActive(false);
    Settle();
    EXPECT_EQ(gate().msg->text, NetworkErrorText);
    EXPECT_TRUE(messageOpen());
    EXPECT_TRUE(loginButtonShown()) << "the player can try again";
    login().msg->text.clear();
    login().Click();
    Settle();
    EXPECT_EQ(message(), NetworkErrorText);
    over = true;
    stalled.stop();
    serving.join();
}

// With no backend at all, every press says so within the client's time limits, and the
// terminal names the address once.
TEST_F(StartScreen, WithoutABackendEachButtonShowsTheNetworkMessage) {
    UseBase("http://127.0.0.1:1");
    Consent();
    Open();
    ASSERT_TRUE(loginButtonShown()) << "no account stored yet";
    // Enter before signing in sends nothing and asks for the sign-in.
    login().RequestLoadoutDownload();
    EXPECT_EQ(message(), SignInFirstText);
    EXPECT_EQ(LogLinesWith(RequestLogPrefix), 0);
    // Sign in: the account service cannot be reached.
    login().Click();
    Settle();
    EXPECT_EQ(message(), NetworkErrorText);
    EXPECT_TRUE(messageOpen());
    EXPECT_FALSE(store().HasKey(AccountIdKey));
    // Enter with an account stored: the download gets no reply either.
    StoreAccount("0123456789abcdef0123456789abcdef");
    StoreSession();
    login().msg->text.clear();
    login().RequestLoadoutDownload();
    Settle();
    EXPECT_EQ(message(), NetworkErrorText);
    EXPECT_EQ(e().activeSceneName(), OutScene);
    EXPECT_EQ(LogLinesWith("http: cannot reach http://127.0.0.1:1 ("), 1);
}

struct LoadoutCase {
    const char* name;
    std::string reply;  // sealed with the session key; "" for an error page
    bool home;
    std::string key;  // the session key stored once the reply is read
};

class LoadoutReplies : public StartScreen, public ::testing::WithParamInterface<LoadoutCase> {};

TEST_P(LoadoutReplies, WriteTheCacheAndTheKeyBeforeGoingHome) {
    const LoadoutCase& c = GetParam();
    Fake({{"/profile", c.reply.empty() ? "<html>500</html>"
                                       : server::SealSessionReply(testing::kConfig, testing::kSessionKey, c.reply)}});
    StoreAccount("0123456789abcdef0123456789abcdef");
    StoreSession();
    store().SetString(LoadoutCacheKey, "[]");
    Open(false);
    login().RequestLoadoutDownload();
    // The home screen deletes the cache as it asks for its own profile: look at the store on each
    // frame until the scene changes.
    std::optional<std::vector<std::optional<backend::LoadoutRecord>>> cache;
    if (c.home) {
        for (int frame = 0; frame < 2000 && e().activeSceneName() != HomeScene; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (auto now = values().ReadLoadoutCache(); now && now->size() > 3) cache = std::move(now);
            Step(1);
        }
    } else {
        Settle();
    }
    EXPECT_EQ(e().activeSceneName(), c.home ? HomeScene : OutScene);
    if (c.home) {
        ASSERT_TRUE(cache) << "written before the scene changed";
        EXPECT_EQ((*cache)[3], backend::MakeLoadoutRecord("d", WingmanCategory, "4", OnValue));
    } else {
        EXPECT_EQ(message(), ServerProblemText);
        EXPECT_EQ(values().LoadoutCacheText(), NoLoadout) << "deleted before the reply was read";
    }
    EXPECT_EQ(sessionKey(), c.key);
    // A next key no request could be sealed with is passed over, as every reply does.
    EXPECT_EQ(LogLinesWith(menus::NextKeyKeptLog), c.key == testing::kSessionKey && c.home ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadoutReplies,
    ::testing::Values(LoadoutCase{"Full", "a#1&b#2&c#3&d#4&N3xtKey8&5&6", true, "N3xtKey8"},
                      LoadoutCase{"FourFields", "a#1&b#2&c#3&d#4", false, testing::kSessionKey},
                      LoadoutCase{"NoLevelMark", "a#1&b#2&c3&d#4&N3xtKey8", false, testing::kSessionKey},
                      LoadoutCase{"ShortKey", "a#1&b#2&c#3&d#4&short", true, testing::kSessionKey},
                      LoadoutCase{"LongKey", "a#1&b#2&c#3&d#4&N3xtKey89&5", true, testing::kSessionKey},
                      LoadoutCase{"ErrorPage", "", false, testing::kSessionKey}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StartScreen, ConsentIsStoredAndReadBack) {
    RealBackend();
    Open();
    engine::GameObject* dialog = e().Find("Privacy");
    ASSERT_TRUE(dialog);
    engine::Time::SetTimeScale(0);
    dialog->GetComponent<yinsi>()->Open();
    EXPECT_EQ(engine::Application::Get().openedUrls.back(), server->base() + std::string(PrivacyPagePiece));
    // The page's text shows in the game too, over the dialog, paused or not.
    Settle();
    const auto& popup = *e().FindWithTag(PopupTag)->GetComponent<menus::tanchuang>();
    EXPECT_NE(popup.msg->text.find("privacy"), std::string::npos) << popup.msg->text;
    EXPECT_TRUE(messageOpen());
    dialog->GetComponent<yinsi>()->Tongyi();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(store().GetString(PrivacyAgreedKey, NotShownValue), AgreedValue);
    // The next start: the dialog goes at once and the login's gate lets the press through.
    Open();
    EXPECT_FALSE(e().Find("Privacy"));
    login().Click();
    EXPECT_NE(message(), PrivacyRequiredText);
    EXPECT_TRUE(transition().GetTrigger(TransitionTrigger));
}

}  // namespace
}  // namespace game::account
