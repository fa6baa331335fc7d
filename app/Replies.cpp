/*
 * Polls the HTTP client about once a millisecond until nothing is in flight or ten real seconds
 * have passed; without an HTTP service it returns at once.
 */
#include "app/Replies.h"

#include <chrono>
#include <thread>

#include "engine/net/HttpService.h"

namespace app {

void WaitForReplies(engine::Engine& e) {
    auto* http = e.GetService<engine::HttpService>();
    if (!http) return;
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    http->client().Poll();
    while (http->client().inFlight() > 0 && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http->client().Poll();
    }
}

}  // namespace app
