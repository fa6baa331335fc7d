/*
 * Adds the DirectionalFinger component type to the registry it is given.
 */
#include "engine/input/InputTypes.h"

#include "engine/core/Registry.h"
#include "engine/input/DirectionalFinger.h"

namespace engine {

void RegisterInputTypes(Registry& registry) { registry.Add<DirectionalFinger>(); }

}  // namespace engine
