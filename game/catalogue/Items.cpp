/*
 * Loads the item catalogue on the first request and keeps it as a service of the current engine,
 * so later calls return the same object and each engine holds its own.
 */
#include "game/catalogue/Items.h"

#include <memory>
#include <stdexcept>

#include "engine/core/LoadContext.h"
#include "engine/data/Assets.h"
#include "engine/time/Engine.h"

namespace game::catalogue {

namespace {

// Keeps the parsed file for the engine's life.
struct CatalogueService : engine::Service {
    explicit CatalogueService(ItemCatalogue c) : catalogue(std::move(c)) {}
    ItemCatalogue catalogue;
};

}  // namespace

const ItemCatalogue& Items() {
    engine::Engine& e = engine::Engine::Current();
    if (auto* s = e.GetService<CatalogueService>()) return s->catalogue;
    try {
        return e.AddService(std::make_unique<CatalogueService>(ItemCatalogue::Load(e.assets().root() / CatalogueFile)))
            .catalogue;
    } catch (const std::runtime_error& error) {
        // Load signals a bad file with std::runtime_error; callers are promised DataError, so the
        // text is passed on under that type.
        throw engine::DataError(error.what());
    }
}

void ReadItems() { Items(); }

}  // namespace game::catalogue
