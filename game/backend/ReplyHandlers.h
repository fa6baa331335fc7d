#pragma once

#include <functional>
#include <string_view>

#include "game/backend/BackendReply.h"

namespace game::backend {

// What a sender does with its exchange. Every member may be left empty.
struct ReplyHandlers {
    std::function<void(const BackendReply& reply)> onReply = {};
    // After the network error line has been written.
    std::function<void(std::string_view error)> onNetworkError = {};
    // Kinds with the forced-exit check, on ForcedExitReply (typically the popup's FH).
    std::function<void()> onForcedExit = {};
    // Most senders end at the forced-exit notice; a few read the reply all the same.
    bool replyAfterForcedExit = false;
};

}  // namespace game::backend
