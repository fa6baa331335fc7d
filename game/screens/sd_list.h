#pragma once

#include "game/screens/OfferEntry.h"

namespace game::menus {

// A shop offer, with the icon of the currency its price is paid in.
class sd_list : public OfferEntry {
public:
    engine::ObjectRef<engine::GameObject> typeGold, typeJinghe, typeZhuanshi, typeShengjin;

    sd_list() : OfferEntry(false) {}

    static void Reflect(engine::Reflection<sd_list>& r) {
        r.base<OfferEntry>()
            .field("typeGold", &sd_list::typeGold)
            .field("typeJinghe", &sd_list::typeJinghe)
            .field("typeZhuanshi", &sd_list::typeZhuanshi)
            .field("typeShengjin", &sd_list::typeShengjin);
    }

protected:
    void ShowPriceType(std::string_view type) override;
};

}  // namespace game::menus
