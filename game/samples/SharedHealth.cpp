/*
 * Looks the service up in the current engine and adds it on a miss.
 */
#include "game/samples/SharedHealth.h"

#include <memory>

namespace game {

SharedHealth& SharedHealth::Get() {
    engine::Engine& e = engine::Engine::Current();
    if (auto* s = e.GetService<SharedHealth>()) return *s;
    return e.AddService(std::make_unique<SharedHealth>());
}

}  // namespace game
