/*
 * Reads and writes the texture offset by property name, accepting just the main texture's name.
 */
#include "engine/render/Material.h"

#include <stdexcept>
#include <string>

#include "engine/render/Texts.h"

namespace engine {

namespace {
void Check(std::string_view property) {
    if (property != texts::kMainTextureProperty)
        throw std::invalid_argument(std::string(texts::kNoTextureProperty) + " '" + std::string(property) + "'");
}
}  // namespace

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    // Checked before the assignment, so a refused name leaves the offset as it was.
    Check(property);
    mainTextureOffset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    Check(property);
    return mainTextureOffset;
}

}  // namespace engine
