#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// What a screen's buttons call where the operation takes a number or a scene: buttons call
// methods without arguments, so each button carries its own.
class MenuButton : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> target;  // carries EquipmentTabs or TujianControl
    int index = 0;
    std::string scene;

    void ShowTab();         // EquipmentTabs.ShowTab(index)
    void ChangeCategory();  // TujianControl.ChangeTYPE(index), then ChangeTJ_Type(index)
    void ChangeIndex();     // TujianControl.ChangeIndex(index)
    void OpenScene();       // the navigator's GoTo(scene): the scenes no navigator operation reaches

    static void Reflect(engine::Reflection<MenuButton>& r) {
        r.field("target", &MenuButton::target)
            .field("index", &MenuButton::index)
            .field("scene", &MenuButton::scene)
            .method("ShowTab", &MenuButton::ShowTab)
            .method("ChangeCategory", &MenuButton::ChangeCategory)
            .method("ChangeIndex", &MenuButton::ChangeIndex)
            .method("OpenScene", &MenuButton::OpenScene);
    }

private:
    template <class T>
    T& Target() const;
};

}  // namespace game::menus
