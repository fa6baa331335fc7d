#include "game/backend/ReplyResult.h"

#include <array>

#include "game/backend/Texts.h"

namespace game::backend {

ReplyResult ReplyResultOf(std::string_view code) {
    constexpr std::array<std::pair<std::string_view, ReplyResult>, 6> kCodes{{
        {GrantedCode, ReplyResult::Granted},
        {ResultCodeB, ReplyResult::ShortOfFunds},
        {ResultCodeC, ReplyResult::AlreadyClaimed},
        {ResultCodeD, ReplyResult::NotReached},
        {ResultCodeE, ReplyResult::AlreadyOwned},
        {InvalidGiftCode, ReplyResult::InvalidCode},
    }};
    return CodeOf<ReplyResult>(kCodes, code, ReplyResult::Unknown);
}

UpgradeResult UpgradeResultOf(int number) {
    for (const UpgradeResult r : {UpgradeResult::Upgraded, UpgradeResult::NotOwned, UpgradeResult::ShortOfFunds})
        if (NumberOf(r) == number) return r;
    return UpgradeResult::AtTopLevel;
}

}  // namespace game::backend
