/*
 * Fills one offer entry's fields and widgets from the backend's strings and hands a press of its
 * button to the screen above it. SetEntry stores the strings before it draws, and OfferScreen
 * later reads them back from the entry to record a claim.
 */
#include "game/screens/OfferEntry.h"

#include "engine/core/GameObject.h"
#include "game/backend/ItemKinds.h"
#include "game/menus/List.h"
#include "game/menus/TJ.h"
#include "game/screens/OfferScreen.h"

namespace game::menus {

void OfferEntry::Buy() {
    engine::Transform* parent = transform().parent();
    // Just the direct parent is searched, so an entry nested one level deeper ends in the throw
    // below.
    OfferScreen* screen = parent ? parent->gameObject().GetComponent<OfferScreen>() : nullptr;
    if (!screen) throw engine::MissingObject("'" + gameObject().name + "' is not inside a shop");
    screen->Claim(Index);
}

void OfferEntry::SetEntry(std::string_view item, std::string_view kind, std::string_view priceText,
                          std::string_view type) {
    equip = std::string(item);
    equipType = std::string(kind);
    price = std::string(priceText);
    priceType = std::string(type);
    showPrice->text = price;
    ShowPriceType(type);
    // A kind without a category keeps the previous equipTypeCX, and the codex search below then
    // uses that value.
    if (const auto category = backend::CategoryOfKindWord(kind, otherItems_)) equipTypeCX = std::string(*category);
    ShowFromCodex(*TJ, item, equipTypeCX, *showName, *showIcon);
}

void ShowFromCodex(engine::GameObject& codex, std::string_view item, std::string_view category, engine::Text& name,
                   engine::Image& icon) {
    engine::Transform* found = codex.Require<TJ>().FindPart(item, category);
    List* entry = found ? found->gameObject().GetComponent<List>() : nullptr;
    if (!entry) throw engine::MissingObject("the codex has no '" + std::string(item) + "'");
    const CodexEntryView view = entry->GetEntryView();
    // Entries without their own widgets are shown by their part name and keep the icon.
    name.text = view.Name ? view.Name->text : found->gameObject().name;
    if (view.icon) icon.sprite = view.icon->sprite;
}

}  // namespace game::menus
