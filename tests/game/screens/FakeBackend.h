/*
 * Runs a real HTTP server on a free loopback port in a thread of its own, so a test drives the
 * client through an actual network request. For each request the handler counts the path, looks up
 * its answer and seals it, under the same mutex that guards the test's calls. The port is bound
 * before the thread starts, so base() is valid once the constructor returns.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "game/backend/CipherConfig.h"
#include "server/ProtocolCodec.h"

namespace game::menus::testing {

// A backend that answers each path with the plain text the test set, sealed with the session
// key the test names (as a session reply) or with the fixed reply key.
class FakeBackend {
public:
    explicit FakeBackend(backend::CipherConfig config) : config_(std::move(config)) {
        server_.Get(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Connection", "close");
            std::lock_guard lock(mutex_);
            const std::string path = req.matches[1];
            ++hits_[path];
            const auto it = replies_.find(path);
            // A path without an answer still gets a normal sealed reply, with empty plain text,
            // and its request is counted.
            const std::string plain = it == replies_.end() ? std::string() : it->second;
            res.set_content(path == "operation" ? server::SealFixedReply(config_, plain)
                                                : server::SealSessionReply(config_, key_, plain),
                            "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeBackend() {
        // stop() makes listen_after_bind() return, which join() waits for; the handler uses the
        // members, so the thread must end first.
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Answer(const std::string& path, const std::string& plain) {
        std::lock_guard lock(mutex_);
        replies_[path] = plain;
    }
    void SealWith(const std::string& key) {
        std::lock_guard lock(mutex_);
        key_ = key;
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }

private:
    backend::CipherConfig config_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, int> hits_;
    std::string key_;
};

}  // namespace game::menus::testing
