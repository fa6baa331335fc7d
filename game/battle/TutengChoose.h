#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// The totem of the loadout's buff code: badges shown by scale, panels by activation.
class TutengChoose : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> type1, type2, type3;
    engine::ObjectRef<engine::GameObject> type11, type22, type33;

    // Codes 1 to 3 show their totem; any other code changes nothing.
    void ShowTotem(int code);
    void ShowTotemPanel(int code);

    static void Reflect(engine::Reflection<TutengChoose>& r) {
        r.field("type1", &TutengChoose::type1)
            .field("type2", &TutengChoose::type2)
            .field("type3", &TutengChoose::type3)
            .field("type11", &TutengChoose::type11)
            .field("type22", &TutengChoose::type22)
            .field("type33", &TutengChoose::type33);
    }
};

}  // namespace game
