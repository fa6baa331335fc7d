#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

// How a renderer's picture is laid on it. The texture repeats, so an offset scrolls it.
struct Material {
    Vector2 mainTextureOffset;

    // The main texture is the one property ("_MainTex"); another name throws std::invalid_argument.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    static void Reflect(Reflection<Material>& r) { r.field("textureOffset", &Material::mainTextureOffset); }
};

}  // namespace engine
