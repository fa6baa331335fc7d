#pragma once

#include <string_view>

#include "engine/time/Engine.h"
#include "engine/time/Service.h"

namespace game::menus {

// Shows the player a failure that no screen handles itself: a scene that cannot be loaded. The
// scene running stays; the transition that closed over it for the load opens again and the
// error popup (or, in a scene without one, the message popup) says what happened.
class FailureNotice : public engine::Service {
public:
    // Adds the engine's notice once; the app does it for every run.
    static void AddTo(engine::Engine& e);

    void OnSceneLoadFailed(std::string_view scene, std::string_view error) override;
};

}  // namespace game::menus
