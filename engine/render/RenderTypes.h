#pragma once

namespace engine {

class Registry;

// Makes the render components loadable from data.
void RegisterRenderTypes(Registry& registry);

}  // namespace engine
