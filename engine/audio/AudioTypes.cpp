/*
 * Hands AudioSource to the registry, the one type added here.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

void RegisterAudioTypes(Registry& registry) { registry.Add<AudioSource>(); }

}  // namespace engine
