#include "game/menus/ItemView.h"

#include "game/menus/Texts.h"

namespace game::menus {

using catalogue::ItemKind;
using catalogue::Source;

std::string_view KindText(ItemKind kind) {
    switch (kind) {
        case ItemKind::Plane: return PlaneKindText;
        case ItemKind::Shield: return ShieldKindText;
        case ItemKind::Secondary: return SecondaryKindText;
        case ItemKind::Wingman: return WingmanKindText;
        case ItemKind::Other: break;
    }
    return CurrencyKindText;
}

std::string SourcesText(const catalogue::Item& item) {
    std::string text(FromCaption);
    if (item.from.empty()) return text + std::string(FromNowhereText);
    for (std::size_t i = 0; i < item.from.size(); ++i) {
        if (i) text += FromSeparator;
        switch (item.from[i]) {
            case Source::Starter: text += FromStarterText; break;
            case Source::Shop: text += FromShopText; break;
            case Source::Achievement: text += FromAchievementText; break;
            case Source::Gift: text += FromGiftText; break;
        }
    }
    return text;
}

void ShowItem(List& entry, const catalogue::Item& item) {
    const auto set = [](engine::ObjectRef<engine::Text>& label, std::string text) {
        if (label) label->text = std::move(text);
    };
    set(entry.ID, item.id);
    set(entry.type, std::string(KindText(item.kind)));
    set(entry.Name, item.name);
    set(entry.TJ, item.info + "\n" + SourcesText(item));
    if (item.isPart()) {
        set(entry.starLevel, std::string(TierCaption) + std::to_string(item.tier));
        set(entry.Hit, std::string(AttackCaption) + std::to_string(item.attack) + std::string(RatingOutOf));
        set(entry.Def, std::string(DefenceCaption) + std::to_string(item.defence) + std::string(RatingOutOf));
    } else {
        for (auto* label : {&entry.starLevel, &entry.Hit, &entry.Def}) set(*label, "");
    }
    if (entry.icon) entry.icon->sprite = item.icon;
}

}  // namespace game::menus
