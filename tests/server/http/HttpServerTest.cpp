/*
 * Tests the HTTP server in this process through raw sockets, so that malformed, slow and half-sent
 * requests can be written byte for byte. Front runs the server on a thread of its own and counts
 * the refusals it reports, which lets a test check both what the client saw and why. Many tests
 * set small limits and then compare elapsed time with them, so the sleeps and bounds in a test
 * belong together and have to be changed together. The last test calls the head parser directly,
 * without a server.
 */
#include "server/http/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/http/RequestHead.h"
#include "tests/server/RawClient.h"

namespace server::http {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Body;
using testing::Has;
using testing::RawClient;
using testing::Status;

// Each extra header must bring its own line end, as in "Connection: close\r\n"; the final "\r\n"
// here is the blank line that ends the head.
std::string Get(std::string_view target, std::string_view headers = {}) {
    return "GET " + std::string(target) + " HTTP/1.1\r\nHost: test\r\n" + std::string(headers) + "\r\n";
}

// A server on a free loopback port, running until the test ends, answering with the target it
// was sent unless the test gives its own handler.
class Front {
public:
    explicit Front(Limits limits = {}, HttpServer::Handler handler = {})
        : server_(
              handler ? std::move(handler) : [](std::string_view t) { return HttpReply{200, std::string(t), {}}; },
              limits,
              [this](Refusal r) {
                  // Refusals may be reported from another thread than the one on which the test
                  // reads the counts.
                  const std::lock_guard lock(mutex_);
                  ++refusals_[r];
              }) {
        // Binding comes before the thread starts, so the port is known by the time the constructor
        // returns.
        port_ = server_.Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { drained_ = server_.Run(); });
    }
    // Needed even when a test fails early: destroying a std::thread that was not joined would
    // terminate the program.
    ~Front() { Stop(); }

    int port() const { return port_; }
    int refused(Refusal r) {
        const std::lock_guard lock(mutex_);
        // A reason not seen so far is inserted with a count of 0, which is why this is not const.
        return refusals_[r];
    }
    // Stops and waits for Run to return; how long that took.
    std::chrono::milliseconds Stop() {
        const auto start = Clock::now();
        // After the first stop the thread is no longer joinable, so the destructor's call does
        // nothing.
        if (thread_.joinable()) {
            server_.Stop();
            thread_.join();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }
    bool drained() const { return drained_; }
    HttpServer& server() { return server_; }

private:
    // The mutex and the counts are declared before the server that reports into them, so they are
    // destroyed after it.
    std::mutex mutex_;
    std::map<Refusal, int> refusals_;
    HttpServer server_;
    int port_ = 0;
    // Written by the server's thread when Run returns; it tells something only after Stop.
    std::atomic<bool> drained_{false};
    std::thread thread_;
};

TEST(HttpServer, AnswersRequestsOneAfterAnotherAndPipelinedOnOneConnection) {
    Front front;
    RawClient c(front.port());
    ASSERT_TRUE(c.connected());
    ASSERT_TRUE(c.Send(Get("/a?x=+/=")));
    const auto first = c.Reply();
    ASSERT_TRUE(first);
    EXPECT_EQ(Status(*first), 200);
    EXPECT_EQ(Body(*first), "/a?x=+/=") << "the target as sent, nothing decoded";
    EXPECT_TRUE(Has(*first, "Connection: keep-alive"));
    // Two at once: answered in order.
    ASSERT_TRUE(c.Send(Get("/b") + Get("/c")));
    const auto b = c.Reply(), cc = c.Reply();
    ASSERT_TRUE(b && cc);
    EXPECT_EQ(Body(*b), "/b");
    EXPECT_EQ(Body(*cc), "/c");
    // Told to close, it answers and closes.
    ASSERT_TRUE(c.Send(Get("/d", "Connection: close\r\n")));
    const auto d = c.Reply();
    ASSERT_TRUE(d);
    EXPECT_TRUE(Has(*d, "Connection: close"));
    EXPECT_TRUE(c.Closed());
    // /a, /b, /c and /d.
    EXPECT_EQ(front.server().served(), 4u);
}

TEST(HttpServer, RefusesWhatItDoesNotServeAndGoesOnServing) {
    // One raw request, the status and reason it must be refused with, and whether the server then
    // ends the connection. After a 405 the connection stays usable, while the other refusals close
    // it.
    const struct Case {
        std::string request;
        int status;
        Refusal why;
        bool closes;
    } cases[] = {
        {"HEAD / HTTP/1.1\r\n\r\n", 405, Refusal::Method, false},
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi", 405, Refusal::Method, false},
        {"GET / HTTP/2.0\r\n\r\n", 505, Refusal::Version, true},
        {"HELLO\r\n\r\n", 400, Refusal::BadRequest, true},
        {"GET / HTTP/1.1\r\nBad Header: x\r\n\r\n", 400, Refusal::BadRequest, true},
        {"GET / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400, Refusal::BadRequest, true},
        {"GET / HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 400, Refusal::BadRequest, true},
        {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501, Refusal::NotImplemented, true},
        // Refused from its head: the gigabyte is never read or kept.
        {"GET / HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n", 413, Refusal::TooLarge, true},
        {"GET / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413, Refusal::TooLarge, true},
        {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n", 431, Refusal::TooLarge, true},
        {"GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", 431, Refusal::TooLarge, true},
    };
    Front front;
    std::map<Refusal, int> expected;
    for (const Case& k : cases) {
        // Some requests are over 20000 characters long; the first 60 are enough to name the case.
        SCOPED_TRACE(k.request.substr(0, 60));
        RawClient c(front.port());
        ASSERT_TRUE(c.Send(k.request));
        const auto reply = c.Reply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(Status(*reply), k.status);
        EXPECT_FALSE(Body(*reply).empty());
        if (k.status == 405) {
            EXPECT_TRUE(Has(*reply, "Allow: GET"));
        }
        // Reasons recur, so they are counted: the table adds up to 2 for Method, 4 each for
        // BadRequest and TooLarge, and 1 each for Version and NotImplemented.
        ++expected[k.why];
        if (k.closes) {
            EXPECT_TRUE(c.Closed());
        } else {
            // For the POST this also proves that its two body bytes were consumed: left in the
            // stream, they would turn the next request into "hiGET /after".
            ASSERT_TRUE(c.Send(Get("/after")));
            const auto after = c.Reply();
            ASSERT_TRUE(after);
            EXPECT_EQ(Body(*after), "/after") << "the connection goes on";
        }
    }
    for (const auto& [why, n] : expected) EXPECT_EQ(front.refused(why), n) << RefusalName(why);
    EXPECT_EQ(front.server().served(), 2u) << "only the two requests after a 405 reached the handler";
    // A new connection shows that the refusals did no harm to the server as a whole.
    RawClient fresh(front.port());
    ASSERT_TRUE(fresh.Send(Get("/still")));
    EXPECT_TRUE(fresh.Reply());
}

TEST(HttpServer, SlowRequestsAreCutOffWhileOthersAreAnswered) {
    Limits limits;
    // Bytes arrive about 100 ms apart, so a timeout restarted by each byte would never run out.
    // The limit has to cover the request as a whole.
    limits.readTimeout = 400ms;
    // With a single worker, one slow client that occupied it would be enough to hold up the quick
    // request below.
    limits.workers = 1;
    Front front(limits);
    // A byte a tenth of a second each, from more clients than there are workers.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 12; ++i) slow.push_back(std::make_unique<RawClient>(front.port()));
    // The request is 34 bytes long, so sending it takes about 3.4 seconds, far beyond the 400 ms
    // allowed.
    const std::string request = Get("/slow");
    std::atomic<bool> drip{true};
    std::thread dripper([&] {
        for (std::size_t i = 0; drip && i < request.size(); ++i) {
            for (auto& c : slow) c->Send(request.substr(i, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    // Gives the dripper time to have requests under way on the slow connections before the quick
    // one starts.
    std::this_thread::sleep_for(150ms);
    const auto start = Clock::now();
    RawClient quick(front.port());
    ASSERT_TRUE(quick.Send(Get("/quick")));
    const auto reply = quick.Reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(Body(*reply), "/quick");
    EXPECT_LT(Clock::now() - start, 300ms) << "answered while the slow ones still drip";
    // Each slow client is told why with a 408 before its connection closes, rather than being
    // dropped without a word.
    for (auto& c : slow) {
        const auto refusal = c->Reply(2000ms);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(Status(*refusal), 408);
        EXPECT_TRUE(c->Closed(1000ms));
    }
    // Ends the dripper early; it would otherwise go on through the rest of the request.
    drip = false;
    dripper.join();
    EXPECT_EQ(front.refused(Refusal::TimedOut), 12);
}

TEST(HttpServer, AReplyNobodyTakesIsDroppedAndOthersAreAnswered) {
    Limits limits;
    limits.writeTimeout = 300ms;
    Front front(limits, [](std::string_view target) {
        // 64 << 20 is 67108864 bytes, far more than the socket buffers usually take, so the write
        // stalls when the client does not read. Other targets get two bytes.
        return HttpReply{200, std::string(target == "/big" ? 64 << 20 : 2, 'x'), {}};
    });
    RawClient reader(front.port());
    RawClient stuck(front.port());
    ASSERT_TRUE(stuck.Send(Get("/big")));  // and never reads
    // Lets the big reply get going first, so the small one is asked for while the other is stuck.
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(reader.Send(Get("/small")));
    ASSERT_TRUE(reader.Reply());
    // Polls for up to 3 seconds instead of sleeping for exactly the 300 ms timeout, which keeps
    // the test steady on a busy machine.
    const auto until = Clock::now() + 3s;
    while (front.refused(Refusal::WriteTimedOut) == 0 && Clock::now() < until) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(front.refused(Refusal::WriteTimedOut), 1);
}

TEST(HttpServer, StopClosesIdleConnectionsAtOnce) {
    Front front;
    std::vector<std::unique_ptr<RawClient>> idle;
    // Each connection has had a full reply and is kept open, so it is idle between two requests.
    for (int i = 0; i < 5; ++i) {
        idle.push_back(std::make_unique<RawClient>(front.port()));
        ASSERT_TRUE(idle.back()->Send(Get("/kept")));
        ASSERT_TRUE(idle.back()->Reply());
    }
    RawClient halfway(front.port());
    // Half a request line: the server has begun to read but has nothing it could answer.
    ASSERT_TRUE(halfway.Send("GET /half"));
    std::this_thread::sleep_for(50ms);
    // Neither kind of connection may delay the stop, and Run must still report that it drained.
    EXPECT_LT(front.Stop(), 200ms);
    EXPECT_TRUE(front.drained());
    for (auto& c : idle) EXPECT_TRUE(c->Closed(100ms));
    EXPECT_TRUE(halfway.Closed(100ms));
}

TEST(HttpServer, StopAnswersTheRequestsItHasRead) {
    std::atomic<int> started{0};
    Front front({}, [&](std::string_view t) {
        // Tells the test that the handler has been entered, so the stop below is sure to meet a
        // request in progress.
        ++started;
        std::this_thread::sleep_for(300ms);
        return HttpReply{200, std::string(t), {}};
    });
    RawClient c(front.port());
    ASSERT_TRUE(c.Send(Get("/slow-handler")));
    while (started == 0) std::this_thread::sleep_for(5ms);
    const auto took = front.Stop();
    EXPECT_TRUE(front.drained());
    // The handler takes 300 ms and the stop begins just after it started; 100 ms are allowed for
    // the delay between the two.
    EXPECT_GE(took, 200ms);
    const auto reply = c.Reply(100ms);
    ASSERT_TRUE(reply);
    EXPECT_EQ(Body(*reply), "/slow-handler");
    // The client did not ask for this; the server announces that it is closing because it is
    // stopping.
    EXPECT_TRUE(Has(*reply, "Connection: close"));
    EXPECT_TRUE(c.Closed(100ms));
}

TEST(HttpServer, StopEndsAtItsDeadlineWhenAHandlerHangs) {
    Limits limits;
    limits.stopDeadline = 200ms;
    // The handler refers to these two, so they must outlive it even after the server object is
    // gone.
    std::atomic<bool> release{false}, started{false};
    // Held by pointer so that the test can destroy the server while its handler is still hanging.
    auto front = std::make_unique<Front>(limits, [&](std::string_view) {
        started = true;
        while (!release) std::this_thread::sleep_for(5ms);
        return HttpReply{200, "late", {}};
    });
    RawClient c(front->port());
    ASSERT_TRUE(c.Send(Get("/hang")));
    while (!started) std::this_thread::sleep_for(5ms);
    // The deadline is 200 ms; the wider bound leaves room for a slow machine. Without a deadline
    // this would block, since nothing sets release before it.
    EXPECT_LT(front->Stop(), 1000ms);
    EXPECT_FALSE(front->drained());
    // The hanging handler's thread was left behind with what it uses, and ends once it returns.
    front.reset();
    release = true;
    // Gives the handler, which checks release every 5 ms, time to return before the variables it
    // uses go out of scope.
    std::this_thread::sleep_for(100ms);
}

TEST(HttpServer, AFloodOfConnectionsWaitsInTheBacklogAndIsAnswered) {
    Limits limits;
    limits.workers = 2;
    Front front(limits);
    std::vector<std::unique_ptr<RawClient>> clients;
    // Client and server share this process, so an accepted connection takes two of its file
    // descriptors.
    for (int i = 0; i < 600; ++i) {
        clients.push_back(std::make_unique<RawClient>(front.port()));
        ASSERT_TRUE(clients.back()->connected()) << i;
    }
    // Everything is sent before any reply is read, so all 600 requests are outstanding together
    // for two workers. The number in each target then shows that every client got its own reply.
    for (std::size_t i = 0; i < clients.size(); ++i) ASSERT_TRUE(clients[i]->Send(Get("/" + std::to_string(i))));
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto reply = clients[i]->Reply();
        ASSERT_TRUE(reply) << i;
        EXPECT_EQ(Body(*reply), "/" + std::to_string(i));
    }
}

TEST(HttpServer, ConnectionsPastTheMostAreClosedAtOnce) {
    Limits limits;
    limits.maxConnections = 3;
    Front front(limits);
    std::vector<std::unique_ptr<RawClient>> kept;
    for (int i = 0; i < 3; ++i) {
        kept.push_back(std::make_unique<RawClient>(front.port()));
        ASSERT_TRUE(kept.back()->Send(Get("/in")));
        // The reply proves that the server has taken this connection in, so exactly three are
        // counted when the extra one arrives.
        ASSERT_TRUE(kept.back()->Reply());
    }
    RawClient extra(front.port());
    EXPECT_TRUE(extra.Closed(1000ms));
    // Checked before the retries below, which may be refused as well and raise the count.
    EXPECT_EQ(front.refused(Refusal::TooManyConnections), 1);
    // Once the server has seen one leave, there is room again.
    kept.pop_back();
    bool answered = false;
    // The server notices the departure in its own time, so this tries again for up to 5 seconds.
    // An attempt's connection closes at the end of its round and does not pile up with the next.
    for (const auto until = Clock::now() + 5s; !answered && Clock::now() < until;) {
        RawClient later(front.port());
        answered = later.Send(Get("/room")) && later.Reply(1s);
        if (!answered) std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(answered);
}

TEST(RequestHead, KeepsTheConnectionAsTheVersionAndHeadersSay) {
    // HTTP/1.1 keeps the connection by default and 1.0 does not; a Connection header overrides
    // that. The cases also cover names and values in other letter case, a list of values, and
    // close winning over keep-alive.
    const struct {
        const char* head;
        bool keepAlive;
    } cases[] = {
        {"GET / HTTP/1.1", true},
        {"GET / HTTP/1.1\r\nConnection: close", false},
        {"GET / HTTP/1.1\r\nconnection: Keep-Alive, Upgrade", true},
        {"GET / HTTP/1.0", false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive", true},
        {"GET / HTTP/1.0\r\nConnection: keep-alive\r\nConnection: close", false},
    };
    for (const auto& c : cases) {
        // The parser gets the head without the blank line that ends it, and returns either the
        // parsed head or an int with the status to refuse it with.
        const auto parsed = ParseHead(c.head);
        ASSERT_TRUE(std::holds_alternative<RequestHead>(parsed)) << c.head;
        EXPECT_EQ(std::get<RequestHead>(parsed).keepAlive, c.keepAlive) << c.head;
    }
    const auto folded = ParseHead("GET / HTTP/1.1\r\nX: a\r\n  b");
    EXPECT_EQ(std::get<int>(folded), 400) << "a folded line is refused";
    const auto head = std::get<RequestHead>(ParseHead("GET /p?q=a+b%20c HTTP/1.1\r\nContent-Length: 0012"));
    EXPECT_EQ(head.target, "/p?q=a+b%20c");
    // Leading zeros are accepted and the number is read as decimal: "0012" is 12, where octal
    // would give 10.
    EXPECT_EQ(head.contentLength, 12u);
}

}  // namespace
}  // namespace server::http
