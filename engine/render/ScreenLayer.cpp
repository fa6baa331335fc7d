/*
 * Adds a screen layer to Graphics on Show and removes it on Hide or destruction.
 */
#include "engine/render/ScreenLayer.h"

#include "engine/render/Graphics.h"

namespace engine {

ScreenLayer::~ScreenLayer() { Hide(); }

void ScreenLayer::Show() { Graphics::Get().Register(*this); }

void ScreenLayer::Hide() {
    if (graphics_) graphics_->Unregister(*this);
}

}  // namespace engine
