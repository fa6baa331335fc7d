#include "game/menus/ScaleElemRect.h"

#include "engine/core/GameObject.h"
#include "game/menus/ScaleElem.h"

namespace game::menus {

void ScaleElemRect::Start() { own_ = &gameObject().Require<engine::RectTransform>(); }

void ScaleElemRect::Update() {
    if (!own_) return;
    const float m = FitScale(*rectParent, parentSize);
    // A stretched rectangle's size is its parent's share plus sizeDelta: take the share off.
    const engine::RectTransform::Rect now = own_->rect();
    own_->sizeDelta = own_->sizeDelta + engine::Vector2{m * currSize.x - now.width, m * currSize.y - now.height};
}

}  // namespace game::menus
