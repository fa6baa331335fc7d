#pragma once

namespace engine {

class Registry;

// Makes the animation components loadable from scene and template data.
void RegisterAnimationTypes(Registry& registry);

}  // namespace engine
