/*
 * Turns the account service's reply text into a LoginReply through a fixed table of text and code
 * pairs, with LoginReply::Other handed to CodeOf as the fallback.
 */
#include "game/account/LoginReply.h"

#include <array>
#include <utility>

#include "game/account/Texts.h"
#include "game/backend/ReplyResult.h"

namespace game::account {

LoginReply LoginReplyOf(std::string_view reply) {
    constexpr std::array<std::pair<std::string_view, LoginReply>, 5> kReplies{{
        {AccountOkReply, LoginReply::Accepted},
        {AccountUnknownReply, LoginReply::UnknownAccount},
        {WrongPasswordReply, LoginReply::WrongPassword},
        {AccountLockedReply, LoginReply::Locked},
        {BadLoginReply, LoginReply::BadRequest},
    }};
    return backend::CodeOf<LoginReply>(kReplies, reply, LoginReply::Other);
}

}  // namespace game::account
