#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/catalogue/Items.h"

namespace game::menus {

// Fills the codex object (TJ) with one entry per item of the catalogue when it wakes: an
// `entry` named after the item under its category's group, its widgets and template from the
// catalogue, so every screen that looks an item up finds the same name and icon.
class CatalogueCodex : public engine::Behaviour {
public:
    engine::Template entry;

    void Awake() override;

    static void Reflect(engine::Reflection<CatalogueCodex>& r) {
        r.readsData(&catalogue::ReadItems).field("entry", &CatalogueCodex::entry);
    }
};

}  // namespace game::menus
