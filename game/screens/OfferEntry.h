#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Texts.h"

namespace game::menus {

// One entry of the shop or the achievements: the item from the codex, its price or reward, and
// the button that claims it on the screen it is a child of.
class OfferEntry : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> TJ;
    std::string Index{backend::EmptyText};
    std::string equip;
    std::string equipType;
    std::string equipTypeCX{backend::EmptyText};
    std::string price;
    std::string priceType;
    engine::ObjectRef<engine::Text> showName;
    engine::ObjectRef<engine::Image> showIcon;
    engine::ObjectRef<engine::Text> showPrice;

    void Buy();
    // Throws when the codex does not hold the item (the fields are stored by then).
    void SetEntry(std::string_view item, std::string_view kind, std::string_view priceText, std::string_view type);

    static void Reflect(engine::Reflection<OfferEntry>& r) {
        r.field("TJ", &OfferEntry::TJ)
            .field("Index", &OfferEntry::Index)
            .field("showName", &OfferEntry::showName)
            .field("showIcon", &OfferEntry::showIcon)
            .field("showPrice", &OfferEntry::showPrice)
            .method("Buy", &OfferEntry::Buy);
    }

protected:
    explicit OfferEntry(bool otherItems) : otherItems_(otherItems) {}
    // The price type's currency icon; entries without icons leave it.
    virtual void ShowPriceType(std::string_view) {}

private:
    bool otherItems_;
};

// The codex entry's name and icon; throws when the codex does not hold the item.
void ShowFromCodex(engine::GameObject& codex, std::string_view item, std::string_view category, engine::Text& name,
                   engine::Image& icon);

}  // namespace game::menus
