#pragma once

#include "game/catalogue/ItemCatalogue.h"

namespace game::catalogue {

// The current engine's item catalogue: its assets folder's catalogue.json, read on first use.
// Throws engine::DataError naming the file and the entry at fault.
const ItemCatalogue& Items();

}  // namespace game::catalogue
