/*
 * Runs a shop screen of nine offers: GrtList sets the list's type name before calling GetLevel,
 * and ClaimResult turns a result code into a message.
 */
#include "game/menus/shangdian.h"

#include "engine/core/Log.h"

namespace game::menus {

namespace {
constexpr std::size_t kOffers = 9;
}  // namespace

shangdian::shangdian() : OfferScreen(backend::RequestKind::ShopRequest, kOffers, ShopFilledLog) {}

void shangdian::GrtList() {
    TYPE_NAME = std::string(ListOp);
    engine::Debug::Log(ShopListLog);
    GetLevel();
}

// A code matching none of the three shows nothing; only the granted one also calls RefreshHome.
void shangdian::ClaimResult(std::string_view code) {
    if (code == GrantedCode) {
        ShowMessage(BuyText1);
        RefreshHome();
    } else if (code == ResultCodeB) {
        ShowMessage(BuyTextB);
    } else if (code == ResultCodeE) {
        ShowMessage(BuyTextE);
    }
}

}  // namespace game::menus
