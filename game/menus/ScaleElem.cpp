/*
 * Recomputes one even scale in every Update, so the element follows a resized parent without being
 * told.
 */
#include "game/menus/ScaleElem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::menus {

float FitScale(const engine::RectTransform& rect, engine::Vector2 designed) {
    const engine::RectTransform::Rect r = rect.rect();
    // Taking the smaller ratio keeps both sides inside: 300 by 100 measured against 100 by 100
    // gives 1, not 3.
    return std::min(r.width / designed.x, r.height / designed.y);
}

void ScaleElem::Update() {
    const float m = FitScale(*rectParent, parentSize);
    transform().SetLocalScale({m, m, m});
}

}  // namespace game::menus
