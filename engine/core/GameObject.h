#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentStore.h"
#include "engine/core/Object.h"
#include "engine/core/Tag.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject : public Object {
public:
    GameObject() = default;
    // The other components go first: they may still reach their transform as they go.
    ~GameObject() override { components_.clear(); }

    std::string name;
    Tag tag{*this};
    int layer = 0;

    Transform& transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // The object's place in creation order, the order every lookup gives.
    std::uint64_t creationOrder() const { return created_; }

    template <class T>
    T& AddComponent() {
        ComponentStore::Ptr<T> c = Store().Make<T>();
        T& ref = *c;
        Attach(std::move(c), ClassOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (std::size_t i = FirstThatMayBe<T>(); i < components_.size(); ++i)
            if (components_[i]->IsAlive())
                if (T* t = components_[i]->template As<T>()) return t;
        return nullptr;
    }
    // The component a behaviour cannot work without; throws MissingObject naming the object.
    template <class T>
    T& Require() const {
        if (T* t = GetComponent<T>()) return *t;
        throw MissingObject("'" + name + "' has no " + ShortTypeName(typeid(T)));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (std::size_t i = FirstThatMayBe<T>(); i < components_.size(); ++i)
            if (components_[i]->IsAlive())
                if (T* t = components_[i]->template As<T>()) out.push_back(t);
        return out;
    }
    // Calls fn for each live component of type T, without building a list.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        for (std::size_t i = FirstThatMayBe<T>(); i < components_.size(); ++i)
            if (components_[i]->IsAlive())
                if (T* t = components_[i]->template As<T>()) fn(*t);
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<ComponentPtr>& components() const { return components_; }
    // Bumps whenever a component is added to the list or taken out of it.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // The first active object with this name; "A/B/C" walks down from a root named A.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    // The first entry is the object's own Transform, exactly that class: a lookup of a class it is
    // not starts after it (asking it would scan every base class its class was asked about).
    template <class T>
    static constexpr std::size_t FirstThatMayBe() {
        return std::is_base_of_v<std::remove_cv_t<T>, Transform> ? 0 : 1;
    }
    static ComponentStore& Store();
    void Attach(ComponentPtr c, const ComponentClass& kind);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_.children()) ch->gameObject().CollectInChildren(out, includeInactive);
    }

    std::uint32_t componentsVersion_ = 0;  // beside layer: physics reads both every step
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::uint64_t created_ = 0;
    std::vector<ComponentPtr> components_;  // the transform first, not owned through its entry
    // Made with the object, in its block (last: the block is four cache lines).
    mutable Transform transform_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

// Destroys at the end of the frame; references to it read as null at once.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);

}  // namespace engine
