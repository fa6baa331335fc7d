#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace app {

// Every scene made active, in order, with the game time it became active.
class SceneLog {
public:
    // Each visit also keeps what its screen showed last before the player left it.
    void Note(engine::Engine& e);
    const nlohmann::json& visits() const { return visits_; }

private:
    nlohmann::json visits_ = nlohmann::json::array();
};

}  // namespace app
