/*
 * Requests the shop's list and turns the result code of a purchase into a message, on top of the
 * request handling in OfferScreen.
 */
#include "game/screens/shangdian.h"

#include "engine/core/Log.h"
#include "game/backend/ReplyResult.h"
#include "game/catalogue/Items.h"

namespace game::menus {

// One entry for each item the catalogue says the shop offers.
shangdian::shangdian()
    : OfferScreen(backend::RequestKind::ShopRequest, catalogue::Items().ShopOffers().size(), ShopFilledLog) {}

void shangdian::GrtList() {
    // Set before GetLevel, so that the list operation is in place when the request starts.
    TYPE_NAME = std::string(ListOp);
    engine::Debug::Log(ShopListLog);
    GetLevel();
}

void shangdian::ClaimResult(std::string_view code) {
    switch (backend::ReplyResultOf(code)) {
        case backend::ReplyResult::Granted:
            ShowMessage(BuyText1);
            // Only a granted purchase changes the balances, so only this case refreshes the home
            // screen.
            RefreshHome();
            break;
        case backend::ReplyResult::ShortOfFunds: ShowMessage(BuyTextB); break;
        case backend::ReplyResult::AlreadyOwned: ShowMessage(BuyTextE); break;
        default: break;
    }
}

}  // namespace game::menus
