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
    switch (number) {
        case 1: return UpgradeResult::Upgraded;
        case 2: return UpgradeResult::NotOwned;
        case 3: return UpgradeResult::ShortOfFunds;
        default: return UpgradeResult::AtTopLevel;
    }
}

}  // namespace game::backend
