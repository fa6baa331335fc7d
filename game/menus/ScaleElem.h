#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game::menus {

// Scales its element evenly so that parentSize fits into the measured rectangle.
class ScaleElem : public engine::Behaviour {
public:
    engine::ObjectRef<engine::RectTransform> rectParent;
    engine::Vector2 parentSize{1, 1};

    void Update() override;

    static void Reflect(engine::Reflection<ScaleElem>& r) {
        r.field("rectParent", &ScaleElem::rectParent).field("parentSize", &ScaleElem::parentSize);
    }
};

// The smaller of the two ratios of the rectangle's size to the designed size.
float FitScale(const engine::RectTransform& rect, engine::Vector2 designed);

}  // namespace game::menus
