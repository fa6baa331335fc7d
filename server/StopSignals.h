#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <thread>

namespace server {

// SIGTERM and SIGINT end the server in order: they are blocked in this thread and every thread
// made after this, and a watcher thread calls onStop with it when one arrives, again and again
// until this goes away (a stop that comes before the server listens would otherwise be lost).
class StopSignals {
public:
    explicit StopSignals(std::function<void(int signal)> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    sigset_t signals_{};
    std::atomic<bool> done_{false};
    std::function<void(int)> onStop_;
    std::thread watcher_;
};

}  // namespace server
