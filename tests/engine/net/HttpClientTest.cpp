/*
 * Drives HttpClient against loopback servers and checks what each call ends with: status, body and
 * error text. Start hands back a shared HttpCall, and the calls move on as the client is polled,
 * so the tests go through PollUntilDone or Fetch before they read a result. A reply with an HTTP
 * status keeps that status even when it counts as a failure; a failure of the network or of the
 * client's own limits has status 0.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/time/Engine.h"
#include "tests/engine/net/RawListener.h"
#include "tests/engine/net/TestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testutil::RawListener;
using testutil::TestServer;

// Generous limits: on a loaded machine the loopback server's few threads serve 46 calls slowly.
Settings ClientSettings(int timeoutMs = 30000) {
    // Starts from empty settings and sets only the two time limits, so everything else, the reply
    // size limit included, keeps its default.
    auto s = Settings::FromJson("{}");
    s.Set("httpConnectTimeoutMs", "10000");
    s.Set("httpTimeoutMs", std::to_string(timeoutMs));
    return s;
}

// Polls as the frame loop would until every call is done.
void PollUntilDone(HttpClient& client, const std::vector<std::shared_ptr<const HttpCall>>& calls,
                   std::chrono::milliseconds limit = 60s) {
    // The default limit of 60 s is longer than a call's own 30 s timeout, so a stuck call normally
    // ends as a failed result before this gives up.
    const auto end = std::chrono::steady_clock::now() + limit;
    auto allDone = [&] {
        for (const auto& c : calls) {
            if (!c->done()) return false;
        }
        return true;
    };
    while (!allDone() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // Checked afresh, as the last poll may have finished the calls just as time ran out. A fatal
    // assertion needs a void function and returns from this one only, not from the test.
    ASSERT_TRUE(allDone()) << "calls still open";
}

// Blocks until the call ends and copies its result out, so the caller need not keep the call.
HttpResult Fetch(HttpClient& client, const std::string& url) {
    auto call = client.Start(url);
    PollUntilDone(client, {call});
    return call->result();
}

class HttpAgainstLoopback : public ::testing::Test {
protected:
    // Declared before the client and so destroyed after it: the server is still there while the
    // client closes.
    TestServer server;
    HttpClient client{ClientSettings()};
};

TEST_F(HttpAgainstLoopback, RepliesArriveWithTheirBodies) {
    struct Case {
        const char* path;
        const std::string& body;
    };
    // Case holds references, so these strings are named locals that outlive the table.
    const std::string hello = "hello body", empty;
    const Case cases[] = {{"/body", hello}, {"/empty", empty}, {"/large", TestServer::LargeBody()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto r = Fetch(client, server.Url(c.path));
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.body.size(), c.body.size());
        // EXPECT_TRUE instead of EXPECT_EQ, so a mismatch does not print the whole large body.
        EXPECT_TRUE(r.body == c.body);
    }
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpAgainstLoopback, NonSuccessStatusIsAFailureThatKeepsTheBody) {
    const auto r = Fetch(client, server.Url("/status"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 500);
    // Unlike a network failure, an error status still hands over the body the server sent.
    EXPECT_EQ(r.body, "an error page");
    EXPECT_NE(r.error.find("500"), std::string::npos);

    const auto redirect = Fetch(client, server.Url("/redirect"));
    EXPECT_FALSE(redirect.ok) << "redirects are not followed";
    EXPECT_EQ(redirect.status, 302);
}

TEST_F(HttpAgainstLoopback, ManyCallsAreInFlightAtOnce) {
    std::vector<std::shared_ptr<const HttpCall>> calls;
    for (int i = 0; i < TestServer::kTogether; ++i) calls.push_back(client.Start(server.Url("/together")));
    for (int i = 0; i < 40; ++i) calls.push_back(client.Start(server.Url("/n/" + std::to_string(i))));
    // Counts calls from Start on, before any poll, and includes those still waiting for a
    // connection.
    EXPECT_EQ(client.inFlight(), calls.size());
    PollUntilDone(client, calls);
    for (int i = 0; i < TestServer::kTogether; ++i) EXPECT_EQ(calls[std::size_t(i)]->result().body, "together");
    for (int i = 0; i < 40; ++i) {
        // The numbered calls were added after the first kTogether ones, hence the offset. Each
        // reply carries its own number, so a mix-up between calls would show.
        EXPECT_EQ(calls[std::size_t(TestServer::kTogether + i)]->result().body, "reply " + std::to_string(i));
    }
    EXPECT_EQ(client.inFlight(), 0u);
}

// A screen asks for dozens of things at once: one host gets a few connections at a time, so a
// server with a small listen backlog drops none of their connects, and every call gets its reply.
TEST_F(HttpAgainstLoopback, OneHostGetsAFewConnectionsAtATimeAndEveryCallItsReply) {
    std::vector<std::shared_ptr<const HttpCall>> calls;
    for (int i = 0; i < 30; ++i) calls.push_back(client.Start(server.Url("/held")));
    PollUntilDone(client, calls);
    for (const auto& c : calls) EXPECT_EQ(c->result().body, "held");
    // Read after all 30 calls are done, so the peak covers the whole run.
    EXPECT_LE(server.mostHeld(), HttpClient::kMaxHostConnections);
}

// A reply past the size limit ends as a network error, whether its length was declared or it
// streams without end; one within the limit arrives whole.
TEST(HttpClient, AReplyPastTheSizeLimitIsANetworkFailure) {
    const TestServer server;
    const RawListener endless(RawListener::Mode::EndlessBody);
    // 1 MiB. The first case relies on /large being bigger than this; the default limit lets the
    // same body through.
    constexpr std::size_t kLimit = 1024 * 1024;
    auto settings = ClientSettings();
    settings.Set("httpMaxReplyBytes", std::to_string(kLimit));
    HttpClient client(settings);
    struct Case {
        const char* name;
        std::string url;
        bool arrives;
    };
    const Case cases[] = {
        {"declared length past the limit", server.Url("/large"), false},
        {"a body without end", endless.Url("/endless"), false},
        {"a body within the limit", server.Url("/body"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const auto r = Fetch(client, c.url);
        // Well under the 30 s timeout, so the endless body must have been stopped by the size
        // limit and not by the clock.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_EQ(r.ok, c.arrives);
        if (c.arrives) continue;
        // The partial reply is dropped whole: no status and no body, only an error that names the
        // limit.
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
        EXPECT_NE(r.error.find(std::to_string(kLimit)), std::string::npos) << r.error;
    }
    // 64 MiB leaves ample room for what was sent before the connection closed, yet still catches a
    // client that goes on reading.
    EXPECT_LT(endless.streamed(), 64 * kLimit) << "the client hung up soon after the limit";
}

TEST(HttpClient, RefusedConnectionIsANetworkFailure) {
    HttpClient client(ClientSettings());
    const auto r =
        Fetch(client, "http://127.0.0.1:" + std::to_string(RawListener::ClosedPort()) + "/x?secret=SeCrEtVaLuE");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    // The error text may end up in logs, so it must not repeat the query.
    EXPECT_EQ(r.error.find("SeCrEtVaLuE"), std::string::npos);
}

// An address that gets no reply is named once on the terminal, by its scheme, host and port
// only: no path, query, user name or password.
TEST(HttpClient, AnUnreachableAddressIsWarnedOfOnceWithoutItsQueryOrCredentials) {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    HttpClient client(ClientSettings());
    const std::string origin = "http://127.0.0.1:" + std::to_string(RawListener::ClosedPort());
    const std::string withUser = "http://player:PaSsWoRd@" + origin.substr(7);
    // Three failures at one origin give one warning; the user name in the first address does not
    // make it a different origin.
    for (const std::string& url : {withUser + "/a?secret=SeCrEtVaLuE", origin + "/b", origin + "/c?x=1"})
        EXPECT_EQ(Fetch(client, url).status, 0);
    std::vector<std::string> warnings;
    for (std::string_view line : engine.log().lines()) warnings.emplace_back(line);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("http: cannot reach " + origin + " (")) << warnings[0];
    EXPECT_EQ(warnings[0].find("PaSsWoRd"), std::string::npos);
    EXPECT_EQ(warnings[0].find("SeCrEt"), std::string::npos);
    EXPECT_EQ(warnings[0].find("/a"), std::string::npos);
}

TEST(HttpClient, ASilentServerTimesOut) {
    const RawListener silent(RawListener::Mode::Silent);
    // 300 ms for the whole call. The lower bound below allows a little early firing, and the upper
    // one stays under the 10 s connect limit.
    HttpClient client(ClientSettings(300));
    const auto start = std::chrono::steady_clock::now();
    const auto r = Fetch(client, silent.Url("/never"));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    // Leaves out the first letter so that both "Timeout" and "timeout" match.
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 5s);
}

TEST(HttpClient, TheUrlReachesTheServerByteForByte) {
    const RawListener echo(RawListener::Mode::EchoRequestLine);
    HttpClient client(ClientSettings());
    // Dot segments, escapes, plus signs and the trailing "==" would each change if the client
    // normalised or re-encoded the address.
    const std::string target = "/a/./b/../c?v=ab%2Bcd+ef/gh==&w=%3D%2F+%20";
    const auto r = Fetch(client, echo.Url(target));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "GET " + target + " HTTP/1.1");
}

TEST(HttpClient, OnlyHttpSchemesAreFetched) {
    HttpClient client(ClientSettings());
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        SCOPED_TRACE(url);
        // A refused scheme still yields a call that completes, so callers handle it like any other
        // network failure.
        const auto r = Fetch(client, url);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(HttpClient, ClosingTheClientCompletesOpenCalls) {
    const RawListener silent(RawListener::Mode::Silent);
    std::shared_ptr<const HttpCall> call;
    {
        HttpClient client(ClientSettings());
        call = client.Start(silent.Url("/never"));
        // One poll gets the call under way, so the client is destroyed with it open.
        client.Poll();
        EXPECT_FALSE(call->done());
    }
    // The shared pointer keeps the call readable after its client is gone, and it must be done by
    // then, since nothing is left to poll it.
    EXPECT_TRUE(call->done());
    EXPECT_FALSE(call->result().ok);
}

}  // namespace
}  // namespace engine
