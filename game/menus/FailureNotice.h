#pragma once

#include <string_view>

#include "engine/store/StoreError.h"
#include "engine/time/Engine.h"
#include "engine/time/Service.h"

namespace game::menus {

// Shows the player the failures that no screen handles itself:
// - a scene that cannot be loaded: the scene running stays, the transition that closed over it
//   for the load opens again, and the error popup (or, in a scene without one, the message
//   popup) says so;
// - the device's storage failing (full, read-only): once a frame, at its end, the message popup
//   says what is wrong with the device, whichever store read or write failed.
class FailureNotice : public engine::Service {
public:
    // Adds the engine's notice once; the app does it for every run.
    static void AddTo(engine::Engine& e);

    void OnSceneLoadFailed(std::string_view scene, std::string_view error) override;
    void OnRender() override;

private:
    int problemsShown_ = 0;
};

// The sentence that tells the player what to do about a failing device.
std::string_view DeviceProblemText(engine::StoreProblem problem);

}  // namespace game::menus
