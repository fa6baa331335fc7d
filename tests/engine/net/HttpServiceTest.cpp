/*
 * Drives a coroutine through two HTTP requests against a local server while the test ticks the
 * engine by hand. Fetcher awaits the replies one after the other and stores them; the engine's
 * ticks let it resume. The test then compares the stored results with what TestServer sends.
 */
#include "engine/net/HttpService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/net/TestServer.h"

namespace engine {
namespace {

class Fetcher : public Behaviour {
public:
    std::vector<HttpResult> results;
    int resumedAtFrame = -1;

    Routine FetchTwo(HttpClient& http, std::string first, std::string second) {
        results.push_back(co_await http.Get(std::move(first)));
        results.push_back(co_await http.Get(std::move(second)));
        // Set after both replies are stored, so a value of 0 or more tells the test's loop that
        // the results are complete.
        resumedAtFrame = Time::frameCount();
    }
};

TEST(HttpService, ARoutineAwaitsRepliesPolledByTheFrame) {
    // Declared before the engine so that it is destroyed after it.
    testutil::TestServer server;
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    auto settings = Settings::FromJson("{}");
    auto& http = engine.AddService(std::make_unique<HttpService>(settings));
    ASSERT_EQ(engine.GetService<HttpService>(), &http);
    auto& fetcher = engine.CreateGameObject("fetcher").AddComponent<Fetcher>();

    engine.Tick(0.02f);
    fetcher.StartCoroutine(fetcher.FetchTwo(http.client(), server.Url("/body"), server.Url("/status")));
    for (int i = 0; i < 5000 && fetcher.resumedAtFrame < 0; ++i) {
        engine.Tick(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(fetcher.results.size(), 2u);
    EXPECT_TRUE(fetcher.results[0].ok);
    EXPECT_EQ(fetcher.results[0].body, "hello body");
    // A 500 reply is not ok, yet its body is still handed over.
    EXPECT_FALSE(fetcher.results[1].ok);
    EXPECT_EQ(fetcher.results[1].body, "an error page");
    EXPECT_EQ(http.client().inFlight(), 0u);
}

}  // namespace
}  // namespace engine
