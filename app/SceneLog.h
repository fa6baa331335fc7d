#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/Engine.h"

namespace app {

// Every scene made active, in order, with the game time it became active; each visit also keeps
// what its screen showed last before the player left it. The screen is read only as it is left
// (the frame before a scene load, and the end of the run), not every frame.
class SceneLog {
public:
    // Before a frame: a scene about to be left keeps what it shows now.
    void BeforeFrame(engine::Engine& e) {
        if (e.sceneChangePending()) KeepShown(e);
    }
    // After a frame (and after the first scene's load): a scene made active starts a visit.
    void AfterFrame(engine::Engine& e);
    // The end of the run: the last visit keeps what its screen shows.
    void Finish(engine::Engine& e) { KeepShown(e); }
    const nlohmann::json& visits() const { return visits_; }

private:
    void KeepShown(engine::Engine& e);

    nlohmann::json visits_ = nlohmann::json::array();
    std::string visiting_;  // the scene of the last visit
    bool started_ = false;
};

}  // namespace app
