#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game::menus {

// The error popup shown when a backend reply cannot be read; LogOut leads back to the out scene.
class ERROR : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Animator> MSG;
    engine::ObjectRef<engine::Text> msg;

    void ShowError();
    void LogOut();

    static void Reflect(engine::Reflection<ERROR>& r) {
        r.field("MSG", &ERROR::MSG)
            .field("msg", &ERROR::msg)
            .method("ShowError", &ERROR::ShowError)
            .method("LogOut", &ERROR::LogOut);
    }
};

}  // namespace game::menus
