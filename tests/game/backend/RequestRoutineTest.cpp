/*
 * Drives backend requests from end to end: a coroutine on a scene object sends them to a server
 * process on this machine, and the test ticks the engine until the reply handlers have run. The
 * fixture first gains a session through an identity request, and later requests are built from
 * what the secure store holds at that moment. Each good profile reply replaces the stored session
 * key, so a request must be built from freshly read inputs, while its reply is opened with the key
 * it was built with. The last test skips the network and feeds reply bodies straight to the
 * exchange handler.
 */
#include "game/backend/RequestRoutine.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/net/HttpService.h"
#include "engine/store/SecurePrefs.h"
#include "engine/time/Engine.h"
#include "game/backend/AccountValues.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/backend/ValueForms.h"
#include "tests/TempDir.h"
#include "tests/game/backend/TestConfig.h"
#include "tests/server/ServerProcess.h"

namespace game::backend {
namespace {

using testing::GoldenConfig;

// The scene object whose routines carry the requests.
class Sender : public engine::Behaviour {};

// What a profile sender does with its reply (the battle's and the home screen's, in short):
// drop the cache, read the four records, write the cache, then store the next key.
struct ProfileHandler {
    // The handler is handed over by value inside ReplyHandlers, so the account values and both
    // counters are pointers into the fixture, which must outlive the exchange.
    AccountValues* values;
    CipherConfig config;
    int* replies;
    int* failures;

    // The order of the steps decides what a bad reply leaves behind, because the first throw skips
    // the rest. The old cache goes before anything is checked, and the key is stored last, so a
    // reply that fails earlier can't replace it.
    void operator()(const BackendReply& reply) const {
        // Counted before any check, so a test that waits on this counter also ends when the reply
        // is unusable.
        ++*replies;
        try {
            values->DeleteLoadoutCache();
            if (!reply.decoded) throw BackendError("no text");
            const auto fields = SplitFields(*reply.decoded, '&');
            // The four records are fields 0 to 3 and the next key is field 4, but a reply with
            // fewer than 13 fields is refused as a whole before either is used.
            if (fields.size() < 13) throw BackendError("too few fields");
            values->WriteLoadoutCache(LoadoutFromReplyFields(fields));
            values->StoreNextSessionKey(config, fields[4]);
        } catch (const BackendError&) {
            ++*failures;
        }
    }
};

class RequestRoutineTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse. The directory comes first
    // because the server and the store keep files in it, and the server stands before the engine
    // so that the engine and its connections are gone before the server stops.
    tests::TempDir dir;
    server::testing::ServerProcess server{dir.path(), GoldenConfig()};
    engine::Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    engine::Settings settings = engine::Settings::FromJson("{}");
    // Only a reference: the service belongs to the engine, and the settings above must already
    // exist when it is made.
    engine::HttpClient& http = engine.AddService(std::make_unique<engine::HttpService>(settings)).client();
    std::unique_ptr<engine::SecurePrefs> store =
        engine::SecurePrefs::Open(dir / "secure.sqlite", std::array<std::uint8_t, 32>{1, 2, 3});
    AccountValues values{*store};
    Sender* sender = nullptr;
    CipherConfig config = GoldenConfig();
    int replies = 0, failures = 0;

    // Leaves the store as a signed-in player would have it. The address, id and name must be
    // stored before the identity request, since Inputs reads them from there. The id has to be one
    // this server issued.
    void SetUp() override {
        sender = &engine.CreateGameObject("sender").AddComponent<Sender>();
        engine.Tick(0.02f);
        values.StoreServerBase(config, server.base());
        const StringCipher cipher(config);
        store->SetString(AccountIdKey, cipher.EncryptDefault(server.IssueObjectId("device-7")));
        store->SetString(AccountNameKey, cipher.EncryptDefault("Pilot"));
        bool done = false;
        Send(MakeIdentityRequest(values.Inputs(config)), {.onReply = [&](const BackendReply& reply) {
                 // A session key is 8 bytes, so other decoded sizes are not stored. The body is
                 // stored as it arrived, still encrypted, and not the decoded text.
                 if (reply.decoded && reply.decoded->size() == 8) values.StoreIdentityReply(reply.body);
                 // Set for a bad reply as well, so that a missing key shows up in the assertion
                 // below and not as a timeout.
                 done = true;
             }});
        Pump([&] { return done; });
        ASSERT_TRUE(values.Inputs(config).session.SessionKey);
    }

    // Only starts the routine; the reply is handled during later ticks. Whatever the handlers
    // capture by reference must therefore live until Pump has returned.
    void Send(BackendRequest request, ReplyHandlers handlers) {
        sender->StartCoroutine(RequestRoutine(http, config, std::move(request), std::move(handlers)));
    }

    ReplyHandlers Profile() { return {.onReply = ProfileHandler{&values, config, &replies, &failures}}; }

    template <class F>
    void Pump(F done) {
        // Each round advances game time by 0.02 s and really sleeps 1 ms, which gives the server
        // process time to answer. The limit is 5000 rounds, or 100 s of game time but little more
        // than 5 s of sleep.
        for (int i = 0; i < 5000 && !done(); ++i) {
            engine.Tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion returns from this helper only, so the lines after a Pump call still
        // run when the wait has failed.
        ASSERT_TRUE(done()) << "no reply";
    }
};

// The log is read after the reply has been handled, so the search for secrets covers lines written
// on the way back as well as the request line.
TEST_F(RequestRoutineTest, LogLineHoldsTheFixedPiecesButNoValue) {
    const auto in = values.Inputs(config);
    const auto request = MakeProfileRequest(config, in);
    // Drops what SetUp logged, so that the front line below belongs to this request.
    engine.log().Clear();
    Send(request, Profile());
    Pump([&] { return replies == 1; });
    EXPECT_EQ(failures, 0);
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_EQ(engine.log().lines().front(), std::string(RequestLogPrefix) + request.LogAddress());
    // Both forms of each secret are searched for: as sent in the address, and as kept in the store
    // or the session.
    const std::string secrets[] = {SealValue(config, in.session, in.storedId),
                                   SessionValue(config, in.session),
                                   in.storedId,
                                   in.storedName,
                                   in.session.sessionValue,
                                   *in.session.SessionKey};
    for (const auto& line : engine.log().lines())
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// Inputs must be read again in every round, because the handler has stored a new key by then. The
// same id sealed with the new key, and the session value too, must differ from the round before.
TEST_F(RequestRoutineTest, EveryRotationChangesTheNextRequestsValues) {
    std::string lastSeal, lastSession;
    for (int i = 0; i < 4; ++i) {
        const auto in = values.Inputs(config);
        const auto seal = SealValue(config, in.session, in.storedId);
        const auto session = SessionValue(config, in.session);
        EXPECT_NE(seal, lastSeal);
        EXPECT_NE(session, lastSession);
        lastSeal = seal;
        lastSession = session;
        Send(MakeProfileRequest(config, in), Profile());
        Pump([&] { return replies == i + 1; });
        EXPECT_EQ(failures, 0);
        const auto cache = values.ReadLoadoutCache();
        ASSERT_TRUE(cache);
        EXPECT_EQ((*cache)[0]->frh, "lttj5");
    }
}

TEST_F(RequestRoutineTest, TwoRequestsInFlightAcrossARotationBothDecode) {
    // Both built with the same key; the first reply to arrive stores a new one.
    Send(MakeProfileRequest(config, values.Inputs(config)), Profile());
    Send(MakeProfileRequest(config, values.Inputs(config)), Profile());
    // No tick runs between the three sends, so this request is also built with the first key. It
    // has no profile handler, so its own callback checks the decoding and adds to the shared
    // counter.
    Send(MakeOperationRequest(RequestKind::AnnouncementRequest, config, values.Inputs(config), AnnouncementCacheKey,
                              values.AccountId(), values.AccountName()),
         {.onReply = [&](const BackendReply& r) {
             EXPECT_TRUE(r.decoded) << "announcements";
             ++replies;
         }});
    Pump([&] { return replies == 3; });
    EXPECT_EQ(failures, 0);
    // The key stored last still opens the session.
    Send(MakeProfileRequest(config, values.Inputs(config)), Profile());
    Pump([&] { return replies == 4; });
    EXPECT_EQ(failures, 0);
}

// The same refusal reaches three kinds of request. A kind that checks for it calls onForcedExit,
// and calls onReply as well only if replyAfterForcedExit is set. A kind that doesn't check gets
// the refusal as plain reply text.
TEST_F(RequestRoutineTest, ForcedExitIsRecognisedOnlyWhereTheKindChecksIt) {
    // Eight bytes, so the key is well formed and requests can be built with it; it is the server
    // that turns it down.
    const auto refusedKey = StringCipher(config).EncryptDefault("Refused1");
    store->SetString(SessionKeyKey, refusedKey);
    struct Seen {
        int forced = 0, replies = 0;
        std::optional<std::string> text;
    };
    const auto handlers = [](Seen& seen, bool goOn) {
        return ReplyHandlers{.onReply =
                                 [&seen](const BackendReply& r) {
                                     ++seen.replies;
                                     seen.text = r.decoded;
                                 },
                             .onForcedExit = [&seen] { ++seen.forced; },
                             .replyAfterForcedExit = goOn};
    };
    Seen profile, download, version;
    const auto in = values.Inputs(config);
    Send(MakeProfileRequest(config, in), handlers(profile, false));
    Send(MakeLoadoutDownloadRequest(config, in), handlers(download, false));
    Send(MakeOperationRequest(RequestKind::UnlockGateRequest, config, in, "gate", in.storedId, "x"),
         handlers(version, true));
    // One event is awaited per request, and each is the callback that kind must end with: the
    // forced exit for the profile, the reply for the other two.
    Pump([&] { return profile.forced + download.replies + version.replies == 3; });
    EXPECT_EQ(profile.forced, 1);
    EXPECT_EQ(profile.replies, 0);
    EXPECT_EQ(download.forced, 0);
    EXPECT_EQ(download.text, std::string(ForcedExitReply));  // an ordinary, unparsable reply here
    EXPECT_EQ(version.forced, 1);
    EXPECT_EQ(version.text, std::string(ForcedExitReply));
    // A refusal does not clear or replace the stored key.
    EXPECT_EQ(values.StoredSession(), refusedKey);
}

TEST_F(RequestRoutineTest, NetworkErrorIsOneLineAndChangesNothing) {
    // Overrides the address from SetUp with a port where the test's server doesn't listen, so the
    // connection itself fails.
    values.StoreServerBase(config, "http://127.0.0.1:1");
    const auto before = values.StoredSession();
    std::string error;
    engine.log().Clear();
    Send(MakeProfileRequest(config, values.Inputs(config)), {.onReply = [&](const BackendReply&) { ++replies; },
                                                             .onNetworkError = [&](std::string_view e) { error = e; }});
    Pump([&] { return !error.empty(); });
    EXPECT_EQ(replies, 0);
    EXPECT_TRUE(engine.log().Contains(std::string(NetworkErrorLogPrefix) + error));
    EXPECT_EQ(values.StoredSession(), before);
}

// An exchange that completes counts as a reply even if the page is no sealed text: onReply gets
// the raw body with decoded left empty, and onNetworkError stays silent.
TEST_F(RequestRoutineTest, AnErrorPageIsAnUnreadableReplyNotANetworkError) {
    values.StoreServerBase(config, server.base() + "/nowhere");
    bool network = false;
    std::optional<BackendReply> seen;
    Send(MakeProfileRequest(config, values.Inputs(config)),
         {.onReply = [&](const BackendReply& r) { seen = r; },
          .onNetworkError = [&](std::string_view) { network = true; }});
    // Waits for either callback, so that the wrong one fails at once at the check below and not
    // after the whole wait.
    Pump([&] { return seen.has_value() || network; });
    EXPECT_FALSE(network);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->decoded);
    EXPECT_FALSE(seen->body.empty());
}

// Without a stored key the builder throws, so no request exists that could be sent. Reading the
// session then yields the default text.
TEST_F(RequestRoutineTest, WithoutASessionNothingCanBeBuilt) {
    store->DeleteKey(SessionKeyKey);
    EXPECT_THROW(MakeProfileRequest(config, values.Inputs(config)), BackendError);
    EXPECT_EQ(values.StoredSession(), SessionDefault);
}

// Bodies that must never crash the handlers nor touch the stored key. The cache is written
// before the key, so a reply whose only fault is its key leaves a fresh cache.
TEST_F(RequestRoutineTest, MalformedRepliesKeepTheStoredKeyAndDropTheCache) {
    const auto in = values.Inputs(config);
    const auto request = MakeProfileRequest(config, in);
    const StringCipher cipher(config);
    const auto key = *in.session.SessionKey;
    // Builds a body the way a reply is sealed, in five layers from the inside out: session key,
    // default key, session key, default key, default key. Leaving out or changing one layer makes
    // it undecodable.
    const auto seal = [&](const std::string& plain, const std::string& k) {
        return cipher.EncryptDefault(
            cipher.EncryptDefault(cipher.Encrypt(cipher.EncryptDefault(cipher.Encrypt(plain, k)), k)));
    };
    // Exactly 13 fields, the fewest the handler accepts, with the 8-byte next key as the fifth.
    const std::string good = "a#1&b#2&c#3&d#4&NEXTKEY1&1&2&3&4&0&5&6&text";
    const auto goodBody = seal(good, key);
    const struct {
        const char* what;
        std::string body;
        bool cacheWritten;
    } cases[] = {
        {"empty", "", false},
        {"truncated", goodBody.substr(0, goodBody.size() - 6), false},
        {"wrong key", seal(good, "WrongKey"), false},
        {"one layer short",
         cipher.EncryptDefault(cipher.Encrypt(cipher.EncryptDefault(cipher.Encrypt(good, key)), key)), false},
        {"huge", std::string(2 * 1024 * 1024, 'Q'), false},
        {"too few fields", seal("a#1&b#2&c#3&d#4&NEXTKEY1", key), false},
        {"no level mark", seal("a1&b#2&c#3&d#4&NEXTKEY1&1&2&3&4&0&5&6&text", key), false},
        {"invalid utf-8 key", seal("a#1&b#2&c#3&d#4&\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8&1&2&3&4&0&5&6&x", key), true},
        {"key of wrong size", seal("a#1&b#2&c#3&d#4&LONGERKEY9&1&2&3&4&0&5&6&text", key), true},
    };
    const auto before = values.StoredSession();
    for (const auto& c : cases) {
        // Puts a cache in place before each case, so that its absence afterwards proves the
        // handler dropped it.
        store->SetString(LoadoutCacheKey, "[]");
        HandleExchange(config, request, engine::HttpResult{true, 200, c.body, {}}, Profile());
        EXPECT_EQ(values.StoredSession(), before) << c.what;
        EXPECT_EQ(store->HasKey(LoadoutCacheKey), c.cacheWritten) << c.what;
    }
    EXPECT_EQ(failures, static_cast<int>(std::size(cases)));
    // The same request still opens a good body after all the failures, which shows that they left
    // nothing behind.
    HandleExchange(config, request, engine::HttpResult{true, 200, goodBody, {}}, Profile());
    EXPECT_EQ(values.Inputs(config).session.SessionKey, std::string("NEXTKEY1"));
}

}  // namespace
}  // namespace game::backend
