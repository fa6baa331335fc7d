#pragma once

#include <httplib.h>

#include <map>
#include <string>
#include <thread>

namespace server::testing {

// A backend of fixed bodies by path on a free loopback port, for replies the loopback server
// never gives.
class FakeBackend {
public:
    explicit FakeBackend(const std::map<std::string, std::string>& bodies) {
        for (const auto& [path, body] : bodies) {
            server_.Get(path, [body](const httplib::Request&, httplib::Response& res) {
                res.set_header("Connection", "close");  // so that stopping needs no keep-alive timeout
                res.set_content(body, "text/plain");
            });
        }
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeBackend() {
        server_.stop();
        thread_.join();
    }
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace server::testing
