#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The set-up every player shot class does when it starts, on the shot's own object; each throws
// engine::MissingObject naming the shot (`what` 'name') when the component is missing.
void RequireTriggerBox(engine::Component& shot, std::string_view what);
void RequireTriggerCircle(engine::Component& shot, std::string_view what);
void RequireWeightlessBody(engine::Component& shot, std::string_view what);
// Both: the box a trigger, then the body without gravity.
inline void MakeTriggerShot(engine::Component& shot, std::string_view what) {
    RequireTriggerBox(shot, what);
    RequireWeightlessBody(shot, what);
}
// The same for a shot with a circle collider.
inline void MakeTriggerCircleShot(engine::Component& shot, std::string_view what) {
    RequireTriggerCircle(shot, what);
    RequireWeightlessBody(shot, what);
}

}  // namespace game
