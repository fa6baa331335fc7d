#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/TypeId.h"

namespace engine {

class Component;
class Object;

// The memory of components (and of the objects that carry them), kept per class when they are
// destroyed and handed to the next one of that class, so a class added and removed again and again
// (a pooled shot's movers) costs no heap allocation once warm. Each one is still constructed anew
// in its block.
class ComponentStore {
public:
    struct FreeList;
    // Runs the destructor and gives the block back to its class's list; without a list (a part of
    // a larger block, as an object's transform) it does nothing.
    struct Deleter {
        FreeList* list = nullptr;
        void operator()(Object* o) const noexcept;
    };
    template <class T>
    using Ptr = std::unique_ptr<T, Deleter>;

    ComponentStore();
    ~ComponentStore();
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;

    template <class T>
    Ptr<T> Make() {
        FreeList& list = ListOf(TypeIdOf<T>(), typeid(T), sizeof(T), alignof(T));
        void* block = Take(list);
        T* made = nullptr;
        try {
            made = std::construct_at(static_cast<T*>(block));
        } catch (...) {
            Give(list, block);
            throw;
        }
        return Ptr<T>(made, Deleter{&list});
    }

    // Blocks of a class waiting for their next component.
    std::size_t kept(const std::type_info& type) const;

private:
    FreeList& ListOf(TypeId id, const std::type_info& type, std::size_t size, std::size_t align);
    static void* Take(FreeList& list);
    static void Give(FreeList& list, void* block) noexcept;

    std::unordered_map<TypeId, std::unique_ptr<FreeList>> lists_;
};

using ComponentPtr = ComponentStore::Ptr<Component>;

}  // namespace engine
