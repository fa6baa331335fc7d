/*
 * Words a MissingObject error from whichever of object and role is given, and throws on both
 * paths.
 */
#include "engine/core/Require.h"

#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

void ThrowMissingComponent(const GameObject* object, std::string_view role, const std::type_info& type) {
    std::string message;
    if (!object) {
        message = "no ";
        // An empty role falls back to the type, as in "no object with a Sprite in the scene".
        message += role.empty() ? "object with a " + ShortTypeName(type) : std::string(role);
        message += " in the scene";
        throw MissingObject(message);
    }
    if (!role.empty()) {
        message = role;
        message += ' ';
    }
    message += "'" + object->name + "' has no " + ShortTypeName(type);
    throw MissingObject(message);
}

}  // namespace engine
