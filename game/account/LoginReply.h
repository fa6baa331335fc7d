#pragma once

#include <string_view>

namespace game::account {

// What the account service answered a login or an upload with.
enum class LoginReply { Accepted, UnknownAccount, WrongPassword, Locked, BadRequest, Other };

LoginReply LoginReplyOf(std::string_view reply);

}  // namespace game::account
