/*
 * Joins Graphics when enabled and leaves it when disabled or destroyed, if still registered.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace engine {

Renderer::~Renderer() {
    if (graphics_) graphics_->Unregister(*this);
}

void Renderer::OnEnable() { Graphics::Get().Register(*this); }

void Renderer::OnDisable() {
    if (graphics_) graphics_->Unregister(*this);
}

}  // namespace engine
