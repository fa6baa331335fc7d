/*
 * Passes activation, component storage, lookups and destruction on to whichever world is current
 * at the call. AddComponent takes its block from Store, then hands the finished component to
 * Attach, which gives up ownership to the world's hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/core/internal/WorldHooks.h"

namespace engine {

// A field that changes the size from 256 bytes (4 x 64) stops the build here.
static_assert(sizeof(GameObject) == 256, "an object and its transform: four cache lines");

void GameObject::SetActive(bool active) { detail::WorldHooks::SetActive(World::Current(), *this, active); }

ComponentStore& GameObject::Store() { return detail::WorldHooks::componentStore(World::Current()); }

void GameObject::Attach(ComponentPtr c, const ComponentClass& kind) {
    detail::WorldHooks::Attach(World::Current(), *this, std::move(c), kind);
}

GameObject* GameObject::Find(std::string_view path) { return World::Current().Find(path); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindAllWithTag(tag);
}

void Destroy(GameObject& object, float delay) {
    // A zero or negative delay takes the plain Destroy path.
    if (delay > 0) World::Current().DestroyAfter(object, delay);
    else World::Current().Destroy(object);
}
void Destroy(Component& component, float delay) {
    if (delay > 0) World::Current().DestroyAfter(component, delay);
    else World::Current().Destroy(component);
}
// Null is accepted and does nothing.
void Destroy(GameObject* object, float delay) {
    if (object) Destroy(*object, delay);
}
void Destroy(Component* component, float delay) {
    if (component) Destroy(*component, delay);
}

}  // namespace engine
