#pragma once

namespace engine {

class Registry;

// The input components scenes may name (DirectionalFinger).
void RegisterInputTypes(Registry& registry);

}  // namespace engine
