#pragma once

namespace engine {

class Registry;

// Makes the UI components loadable from data.
void RegisterUiTypes(Registry& registry);

}  // namespace engine
