/*
 * Adds one component type, Animator, to the registry it is given.
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Registry.h"

namespace engine {

void RegisterAnimationTypes(Registry& registry) { registry.Add<Animator>(); }

}  // namespace engine
