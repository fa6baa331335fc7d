#pragma once

#include <string>

#include "game/catalogue/ItemCatalogue.h"
#include "game/menus/List.h"

namespace game::menus {

// The screens' words for an item's kind, and for where it can be had.
std::string_view KindText(catalogue::ItemKind kind);
std::string SourcesText(const catalogue::Item& item);

// Fills the widgets an entry has from the catalogue: id, kind, tier, icon, name, ratings and
// codex text (owned mark and level are the equipment replies' to show).
void ShowItem(List& entry, const catalogue::Item& item);

}  // namespace game::menus
