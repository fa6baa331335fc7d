/*
 * Declares a behaviour that looks up its own rectangle once in Start, then corrects that
 * rectangle's sizeDelta in each Update.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game::menus {

// Sizes its own rectangle to currSize, scaled evenly as ScaleElem scales.
class ScaleElemRect : public engine::Behaviour {
public:
    engine::ObjectRef<engine::RectTransform> rectParent;
    engine::Vector2 parentSize{1, 1};
    // Size wanted when the factor is 1; at a factor of 2, {40, 20} becomes 80 by 40.
    engine::Vector2 currSize{1, 1};

    void Start() override;
    void Update() override;

    static void Reflect(engine::Reflection<ScaleElemRect>& r) {
        r.field("rectParent", &ScaleElemRect::rectParent)
            .field("parentSize", &ScaleElemRect::parentSize)
            .field("currSize", &ScaleElemRect::currSize)
            .needs<engine::RectTransform>();
    }

private:
    // Null until Start has run; Update does nothing while it is.
    engine::RectTransform* own_ = nullptr;
};

}  // namespace game::menus
