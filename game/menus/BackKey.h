#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// The Escape key, on every scene's navigator. Escape:
//   1. leaves the game when the question below is still open;
//   2. else closes the open popup on top (a panel or a message);
//   3. else goes to `backScene` through the navigator;
//   4. else (no scene to go back to) asks in the message popup whether to leave the game.
class BackKey : public engine::Behaviour {
public:
    // The scene Escape goes back to; empty: Escape asks to leave the game.
    std::string backScene;

    void Update() override;
    void Back();

    static void Reflect(engine::Reflection<BackKey>& r) {
        r.field("backScene", &BackKey::backScene).method("Back", &BackKey::Back);
    }

private:
    bool asking_ = false;
};

}  // namespace game::menus
