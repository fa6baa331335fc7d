#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

// Throws MissingObject "<role> 'name' has no Type", or "no <role> in the scene" when there is no
// object at all. The role says what the object is to its caller ("shot", "popup"); it may be empty.
[[noreturn]] void ThrowMissingComponent(const GameObject* object, std::string_view role, const std::type_info& type);

// The component of `object` its caller cannot do without.
template <class T>
T& Require(const GameObject& object, std::string_view role = {}) {
    if (T* t = object.GetComponent<T>()) return *t;
    ThrowMissingComponent(&object, role, typeid(T));
}

// The same for an object that was looked up and may not have been found.
template <class T>
T& Require(const GameObject* object, std::string_view role) {
    if (!object) ThrowMissingComponent(nullptr, role, typeid(T));
    return Require<T>(*object, role);
}

}  // namespace engine
