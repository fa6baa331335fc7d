/*
 * Keeps one finished result and gives it to each waiter: earlier waiters get it on completion,
 * later ones at once.
 */
#include "engine/net/HttpCall.h"

namespace engine {

void HttpCall::Complete(HttpResult result) {
    result_ = std::move(result);
    done_ = true;
    for (auto& w : waiters_) w->Resolve(result_);
    waiters_.clear();
}

void HttpCall::AddWaiter(std::shared_ptr<AsyncState<HttpResult>> waiter) {
    if (done_) {
        waiter->Resolve(result_);
    } else {
        waiters_.push_back(std::move(waiter));
    }
}

}  // namespace engine
