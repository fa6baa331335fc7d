#pragma once

#include <memory>
#include <mutex>

namespace httplib {
class Server;
}

namespace server {

class BackendService;

// The HTTP front on 127.0.0.1: every GET goes to the service, one at a time.
class LoopbackServer {
public:
    explicit LoopbackServer(BackendService& service);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds the port (0: any free one) and returns the port taken; throws when it cannot.
    int Bind(int port);
    // Serves until Stop; returns false if the listener failed.
    bool Run();
    void Stop();

private:
    BackendService& service_;
    std::mutex mutex_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace server
