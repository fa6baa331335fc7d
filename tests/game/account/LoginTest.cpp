// The login button: its re-arm, the privacy gate, the identity reply and the service's errors.
#include <gtest/gtest.h>

#include "game/account/AccountServiceOf.h"
#include "server/ProtocolCodec.h"
#include "tests/engine/net/RawListener.h"
#include "tests/game/account/StartFixture.h"

namespace game::account {
namespace {

using testing::StartScreen;

// The press is refused before any request goes out, yet it costs the same 3 s as an accepted one:
// the button disarms and leaves cancelClickOK pending to arm it again.
TEST_F(StartScreen, APressRefusedByThePrivacyGateStillDisarmsForThreeSeconds) {
    RealBackend();
    Open();
    login().Click();
    EXPECT_EQ(message(), PrivacyRequiredText);
    EXPECT_FALSE(login().clickArmed);
    EXPECT_TRUE(login().IsInvoking("cancelClickOK"));
    // Settle waits in real time and steps no frame, so the 3 s counted below still start at the
    // press.
    Settle();
    EXPECT_TRUE(messageOpen());
    EXPECT_EQ(LogLinesWith(RequestLogPrefix), 0) << "nothing sent";
    // A second press within the 3 s does nothing at all.
    login().msg->text.clear();
    // 2.8 s is 140 frames and the 0.3 s below adds 15, so the last check comes 3.1 s after the
    // first press. Had the ignored press restarted the wait, the button would still be disarmed
    // there.
    Seconds(2.8f);
    login().Click();
    EXPECT_EQ(message(), "");
    Seconds(0.3f);
    EXPECT_TRUE(login().clickArmed);
    // Consent given in the dialog opens the gate for the next press.
    login().YinsiOK();
    login().Click();
    EXPECT_EQ(message(), "");
    // No frame runs between the press and these reads, so they see the triggers just as the press
    // left them.
    EXPECT_TRUE(transition().GetTrigger(TransitionTrigger));
    EXPECT_TRUE(transition().GetTrigger(MaxLevelEndTrigger));
    EXPECT_FALSE(login().clickArmed);
}

// A login that takes longer than the button's re-arm: further presses start no second one,
// through the stored account (the identity request) or through the account service.
TEST_F(StartScreen, PressesDuringASlowLoginStartNoSecondLogin) {
    const engine::testutil::RawListener silent(engine::testutil::RawListener::Mode::Silent);
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored account" : "service login");
        UseBase(silent.Url(""));
        Consent();
        if (stored) StoreAccount("0123456789abcdef0123456789abcdef");
        Open(false);
        auto inFlight = [&] {
            auto* http = e().GetService<engine::HttpService>();
            return http ? http->client().inFlight() : 0;
        };
        // Requests that opening the screen may have left in flight are counted first, so the
        // difference below is the presses' own.
        const std::size_t before = inFlight();
        for (int press = 0; press < 3; ++press) {
            login().Click();
            // 3.1 s outlasts the re-arm, so the second and third presses meet an armed button.
            // What holds them back is the login under way, not the disarm.
            Seconds(3.1f);
            EXPECT_TRUE(login().clickArmed);
        }
        EXPECT_EQ(inFlight(), before + 1) << "one login in flight";
        // The log is not cleared between passes, but the stored account goes first, so this count
        // covers its pass alone.
        if (stored) {
            EXPECT_EQ(LogLinesWith(std::string(RequestLogPrefix)), 1);
        }
        // Without this the second pass would still find the first one's account and take the
        // identity request again.
        store().DeleteAll();
    }
}

TEST_F(StartScreen, ThePressReArmsAfterThreeSecondsOfGameTime) {
    RealBackend();
    Open();
    login().Click();
    Seconds(2.98f);  // 149 steps
    EXPECT_FALSE(login().clickArmed);
    // The 150th frame completes 3.00 s. Checking on both sides of it pins the re-arm to a single
    // frame.
    Step();
    EXPECT_TRUE(login().clickArmed);
}

// One identity reply and its outcome: the message left showing, empty for none, and whether a
// session is kept.
struct IdentityCase {
    const char* name;
    std::optional<std::string> decoded;  // nullopt: a body that does not decode
    std::string_view shown;
    bool session;
};

class IdentityReplies : public StartScreen, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityReplies, AreReadByTheirDecodedLength) {
    const IdentityCase& c = GetParam();
    const std::string body = c.decoded ? server::SealIdentityReply(testing::kConfig, *c.decoded) : "%%% not base64";
    // The operation path is answered too, because a reply that gives a session is followed by
    // further requests there.
    const auto& fakeBackend =
        Fake({{"/identity", body}, {"/operation", server::SealFixedReply(testing::kConfig, "1")}});
    Consent();
    StoreAccount("0123456789abcdef0123456789abcdef");
    Open(false);
    login().Click();
    Settle();
    EXPECT_EQ(message(), c.shown);
    if (c.session) {
        EXPECT_EQ(values().StoredSession(), body) << "the body itself is stored";
        EXPECT_EQ(sessionKey(), *c.decoded);
        EXPECT_EQ(LogLinesWith(std::string(RequestLogPrefix) + fakeBackend.base() + std::string(OperationPath)), 2)
            << "the version check follows, then the announcements";
        EXPECT_TRUE(loginButtonShown());
    } else {
        EXPECT_EQ(values().StoredSession(), SessionDefault);
        EXPECT_EQ(LogLinesWith(std::string(OperationPath)), 0);
    }
}

// Two characters are a code and show its message, eight are a session key, and three show nothing
// and store nothing. A body that cannot be decoded shows the failure text.
INSTANTIATE_TEST_SUITE_P(Table, IdentityReplies,
                         ::testing::Values(IdentityCase{"Two", "E1", IdentityCodeText, false},
                                           IdentityCase{"Eight", "K3yK3y12", "", true},
                                           IdentityCase{"Three", "abc", "", false},
                                           IdentityCase{"Null", std::nullopt, IdentityFailedText, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The real backend's counterpart of the two-character row: the same message, and the stored
// session stays at its default.
TEST_F(StartScreen, AnIdTheBackendNeverIssuedGetsTheCodeMessage) {
    RealBackend();
    Consent();
    StoreAccount("planetest");
    Open(false);
    login().Click();
    Settle();
    EXPECT_EQ(message(), IdentityCodeText);
    EXPECT_EQ(values().StoredSession(), SessionDefault);
}

struct ServiceErrorCase {
    int code;
    bool forgets;
};

class ServiceErrors : public StartScreen, public ::testing::WithParamInterface<ServiceErrorCase> {};

TEST_P(ServiceErrors, ForgetTheAccountOnlyOn80002) {
    const ServiceErrorCase& c = GetParam();
    RealBackend(std::nullopt, {{"accountServiceError", std::to_string(c.code)}});
    Consent();
    StoreAccount("0123456789abcdef0123456789abcdef");
    // Stored beforehand so that the check further down can tell a session that was kept from one
    // that never existed.
    StoreSession();
    Open(false);
    AccountServiceOf().Init("", "", server->base(), AccountServiceRegion);
    // Called directly rather than through Click, so the arming and the choice made by a press play
    // no part.
    login().loginAsync();
    Settle();
    EXPECT_EQ(LogLinesWith(std::string(ServiceErrorLogPrefix) + std::to_string(c.code)), 1);
    // The three account keys go or stay together: with 80002 each must be missing, with 80001 each
    // must remain.
    EXPECT_EQ(store().HasKey(AccountIdKey), !c.forgets);
    EXPECT_EQ(store().HasKey(AccountNameKey), !c.forgets);
    EXPECT_EQ(store().HasKey(AccountExtraKey), !c.forgets);
    EXPECT_EQ(sessionKey(), testing::kSessionKey) << "the session value stays";
    // The player is told, so that a press that changed nothing is not mistaken for a hang.
    EXPECT_EQ(message(), IdentityFailedText);
    EXPECT_TRUE(messageOpen());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceErrors,
                         ::testing::Values(ServiceErrorCase{80002, true}, ServiceErrorCase{80001, false}),
                         [](const auto& test) { return std::to_string(test.param.code); });

TEST_F(StartScreen, TheBaseAddressIsWrittenAtEveryStart) {
    RealBackend();
    Open(false);
    EXPECT_EQ(cipher.DecryptDefault(values().StoredBase()), server->base());
    // A changed base before a second start tells writing at every start from writing only when
    // nothing is stored, which would leave the first server's address in place.
    UseBase("http://127.0.0.1:1");
    Open(false);
    EXPECT_EQ(cipher.DecryptDefault(values().StoredBase()), "http://127.0.0.1:1");
}

}  // namespace
}  // namespace game::account
