#pragma once

#include "game/catalogue/ItemCatalogue.h"

namespace game::catalogue {

// The current engine's item catalogue: its assets folder's catalogue.json, read on first use.
// Throws engine::DataError naming the file and the entry at fault.
const ItemCatalogue& Items();
// Reads it now: a class that reads it declares `r.readsData(&ReadItems)`, so a broken file fails
// the load of a scene that needs it instead of a screen waking without it.
void ReadItems();

}  // namespace game::catalogue
