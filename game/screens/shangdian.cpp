#include "game/screens/shangdian.h"

#include "engine/core/Log.h"
#include "game/backend/ReplyResult.h"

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

void shangdian::ClaimResult(std::string_view code) {
    switch (backend::ReplyResultOf(code)) {
        case backend::ReplyResult::Granted:
            ShowMessage(BuyText1);
            RefreshHome();
            break;
        case backend::ReplyResult::ShortOfFunds: ShowMessage(BuyTextB); break;
        case backend::ReplyResult::AlreadyOwned: ShowMessage(BuyTextE); break;
        default: break;
    }
}

}  // namespace game::menus
