/*
 * Requests the achievement list and answers a claim's result code with a message and, for some
 * results, a refresh of the home screen. The answers sit in kClaimRows, which ClaimResult searches
 * for the result read from the code.
 */
#include "game/screens/chengjiu.h"

#include <array>

#include "game/backend/ReplyFields.h"
#include "game/backend/ReplyResult.h"

namespace game::menus {

namespace {

using backend::ReplyResult;
struct ClaimRow {
    ReplyResult result;
    std::string_view text;
    // True for Granted and ShortOfFunds; the other two rows only show their text.
    bool refreshHome;
};
constexpr std::array<ClaimRow, 4> kClaimRows{{{ReplyResult::Granted, ClaimText1, true},
                                              {ReplyResult::AlreadyClaimed, ClaimTextC, false},
                                              {ReplyResult::NotReached, ClaimTextD, false},
                                              {ReplyResult::ShortOfFunds, ClaimTextB, true}}};
}  // namespace

chengjiu::chengjiu()
    : OfferScreen(backend::RequestKind::AchievementRequest, backend::offer_field::AchievementEntries, {}) {}

void chengjiu::GetJiangli() {
    TYPE_NAME = std::string(ListOp);
    GetLevel();
}

void chengjiu::ClaimResult(std::string_view code) {
    const ReplyResult result = backend::ReplyResultOf(code);
    // A result without a row falls through the loop: no message, no refresh.
    for (const ClaimRow& row : kClaimRows) {
        if (row.result != result) continue;
        ShowMessage(row.text);
        if (row.refreshHome) RefreshHome();
        return;
    }
}

}  // namespace game::menus
