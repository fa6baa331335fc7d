/*
 * Looks for the tag each frame until an object carries it.
 */
#include "game/battle/WakeOnTag.h"

namespace game {

void WakeOnTag::Update() {
    if (!engine::GameObject::FindWithTag(tag)) return;
    // Disabled first, so an error while waking the target is not repeated each frame.
    SetEnabled(false);
    target->SetActive(true);
}

}  // namespace game
