/*
 * Finds the current engine's record cache, or adds an empty one on first use.
 */
#include "game/enemies/DataCache.h"

namespace game {

DataCache& DataCache::Current() {
    engine::Engine& e = engine::Engine::Current();
    if (DataCache* c = e.GetService<DataCache>()) return *c;
    return e.AddService(std::make_unique<DataCache>());
}

}  // namespace game
