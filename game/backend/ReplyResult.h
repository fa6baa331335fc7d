#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace game::backend {

// The code a reply's text stands for in `table`; `otherwise` for a text not in it.
template <class Code>
Code CodeOf(std::span<const std::pair<std::string_view, Code>> table, std::string_view text, Code otherwise) {
    for (const auto& [t, code] : table)
        if (t == text) return code;
    return otherwise;
}

// The result code of a shop, achievement or gift reply.
enum class ReplyResult {
    Granted,       // bought, claimed or redeemed
    ShortOfFunds,  // not enough currency
    AlreadyClaimed,
    NotReached,  // the achievement is still locked
    AlreadyOwned,
    InvalidCode,  // no such gift code
    Unknown,      // any other text
};

ReplyResult ReplyResultOf(std::string_view code);

// The result of an upgrade in the equipment reply, sent as its number.
enum class UpgradeResult {
    Upgraded = 1,
    NotOwned = 2,
    ShortOfFunds = 3,
    AtTopLevel = 4,  // read from any other number too: the part goes no higher
};

// The result number of a query or an equip, where no upgrade was asked for.
inline constexpr int NoUpgradeNumber = 0;

UpgradeResult UpgradeResultOf(int number);
constexpr int NumberOf(UpgradeResult result) { return static_cast<int>(result); }

}  // namespace game::backend
