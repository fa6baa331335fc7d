/*
 * Gives the client tests a real HTTP server that runs on a thread of its own. The constructor
 * registers the handlers, binds a port and then starts the thread; the destructor stops the server
 * and joins it. Handlers can run at the same time on the server's worker threads, so the counters
 * behind /together and /held are guarded by one mutex.
 */
#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testutil {

// A cpp-httplib server on 127.0.0.1 and a free port, serving the cases the client tests use.
class TestServer {
public:
    static constexpr int kTogether = 6;  // requests /together holds until all have arrived

    TestServer() {
        server_.set_keep_alive_max_count(1);  // one request per connection: no idle threads
        server_.Get("/body", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello body", "text/plain");
        });
        server_.Get("/empty",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
        server_.Get("/large", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(LargeBody(), "application/octet-stream");
        });
        server_.Get("/status", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("an error page", "text/html");
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/body"); });
        // The path's digits come back in the body, so a test can match replies to requests: /n/12
        // answers "reply 12".
        server_.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("reply " + req.matches[1].str(), "text/plain");
        });
        server_.Get("/together", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Proves that requests overlap: the sixth arrival wakes the waiting five and they
            // answer "together". With fewer, the wait ends after ten seconds with "alone". The
            // count is not reset, so later requests answer at once.
            ++arrived_;
            changed_.notify_all();
            const bool all =
                changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ >= kTogether; });
            res.set_content(all ? "together" : "alone", "text/plain");
        });
        // Holds each request a moment, counting how many it holds at once.
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                mostHeld_ = std::max(mostHeld_, ++held_);
            }
            // Sleeps without the lock; holding it here would let requests in one at a time and
            // mostHeld_ would stay at 1.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            {
                std::lock_guard lock(mutex_);
                --held_;
            }
            res.set_content("held", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening already: connections wait in the backlog until the thread accepts.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~TestServer() {
        // Must come before the join: it makes listen_after_bind return, which ends the thread.
        server_.stop();
        thread_.join();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int mostHeld() {
        std::lock_guard lock(mutex_);
        return mostHeld_;
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    static const std::string& LargeBody() {
        // Built once, on first use, so the handler and the tests refer to the same bytes.
        static const std::string body = [] {
            std::string b(6 * 1024 * 1024 + 123, '\0');
            for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 2654435761u) >> 13);
            return b;
        }();
        return body;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    int held_ = 0;
    int mostHeld_ = 0;
};

}  // namespace engine::testutil
