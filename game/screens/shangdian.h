#pragma once

#include "game/catalogue/Items.h"
#include "game/screens/OfferScreen.h"

namespace game::menus {

// The shop: an offer from the backend for each shop item of the catalogue, one bought by its index.
class shangdian : public OfferScreen {
public:
    shangdian();
    void GrtList();
    void BuyItem(std::string_view index) { Claim(index); }

    static void Reflect(engine::Reflection<shangdian>& r) {
        r.base<OfferScreen>()
            .readsData(&catalogue::ReadItems)
            .field("List_7", &shangdian::List_7)
            .field("List_8", &shangdian::List_8)
            .field("List_9", &shangdian::List_9)
            .method("GrtList", &shangdian::GrtList);
    }

protected:
    void ClaimResult(std::string_view code) override;
};

}  // namespace game::menus
