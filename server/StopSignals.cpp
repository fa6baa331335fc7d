/*
 * Blocks SIGTERM and SIGINT, then has one thread wait for them and repeat the stop callback until
 * the destructor ends it.
 */
#include "server/StopSignals.h"

#include <pthread.h>

#include <chrono>

namespace server {

StopSignals::StopSignals(std::function<void(int)> onStop) : onStop_(std::move(onStop)) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGINT);
    // Must precede the thread below: a new thread inherits this mask, and sigwait needs its
    // signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    watcher_ = std::thread([this] {
        int signal = 0;
        sigwait(&signals_, &signal);
        while (!done_) {
            onStop_(signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

StopSignals::~StopSignals() {
    done_ = true;
    // Wakes a watcher still waiting; one already stopping sees done_ and ends.
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
}

}  // namespace server
