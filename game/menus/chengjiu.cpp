/*
 * Sets up the shared offer screen for achievements, with six entries and its own request kind.
 * GetJiangli asks for the list, and ClaimResult turns a claim's reply code into a message.
 */
#include "game/menus/chengjiu.h"

#include <array>

namespace game::menus {

namespace {
constexpr std::size_t kAchievements = 6;

struct ClaimRow {
    std::string_view code;
    std::string_view text;
    // True for the outcomes whose text says the reward was claimed, so the home screen is
    // refreshed too.
    bool refreshHome;
};
constexpr std::array<ClaimRow, 4> kClaimRows{{{GrantedCode, ClaimText1, true},
                                              {ResultCodeC, ClaimTextC, false},
                                              {ResultCodeD, ClaimTextD, false},
                                              {ResultCodeB, ClaimTextB, true}}};
}  // namespace

chengjiu::chengjiu() : OfferScreen(backend::RequestKind::AchievementRequest, kAchievements, {}) {}

void chengjiu::GetJiangli() {
    // Set before GetLevel, which takes no argument naming the operation.
    TYPE_NAME = std::string(ListOp);
    GetLevel();
}

void chengjiu::ClaimResult(std::string_view code) {
    // The first matching row ends the search; a code without a row shows no message and refreshes
    // nothing.
    for (const ClaimRow& row : kClaimRows) {
        if (row.code != code) continue;
        ShowMessage(row.text);
        if (row.refreshHome) RefreshHome();
        return;
    }
}

}  // namespace game::menus
