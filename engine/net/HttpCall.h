#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient;

// One GET in flight or finished; the client completes it from Poll on the main thread.
class HttpCall {
public:
    bool done() const { return done_; }
    const HttpResult& result() const { return result_; }

private:
    friend class HttpClient;
    void Complete(HttpResult result);
    void AddWaiter(std::shared_ptr<AsyncState<HttpResult>> waiter);

    bool done_ = false;
    HttpResult result_;
    std::vector<std::shared_ptr<AsyncState<HttpResult>>> waiters_;
};

}  // namespace engine
