/*
 * Adds the concrete render components to the registry passed in, so a new component type needs its
 * own line here to be loadable from data.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RegisterRenderTypes(Registry& registry) {
    registry.Add<Camera>();
    registry.Add<SpriteRenderer>();
    registry.Add<LineRenderer>();
    registry.Add<TextMesh>();
    registry.Add<ParticleSystem>();
}

}  // namespace engine
