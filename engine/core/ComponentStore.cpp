#include "engine/core/ComponentStore.h"

#include <new>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct ComponentStore::FreeList {
    std::size_t size = 0;
    std::size_t align = 0;
    std::vector<void*> blocks;

    bool overAligned() const { return align > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }
    void* Allocate() const {
        return overAligned() ? ::operator new(size, std::align_val_t(align)) : ::operator new(size);
    }
    void Free(void* block) const noexcept {
        if (overAligned()) ::operator delete(block, std::align_val_t(align));
        else ::operator delete(block);
    }
    ~FreeList() {
        for (void* block : blocks) Free(block);
    }
};

ComponentStore::ComponentStore() = default;
ComponentStore::~ComponentStore() = default;

void ComponentStore::Deleter::operator()(Component* c) const noexcept {
    void* block = dynamic_cast<void*>(c);  // the whole object, wherever Component sits in it
    c->~Component();
    Give(*list, block);
}

ComponentStore::FreeList& ComponentStore::ListOf(const std::type_info& type, std::size_t size,
                                                 std::size_t align) {
    std::unique_ptr<FreeList>& list = lists_[std::type_index(type)];
    if (!list) {
        list = std::make_unique<FreeList>();
        list->size = size;
        list->align = align;
    }
    return *list;
}

void* ComponentStore::Take(FreeList& list) {
    if (list.blocks.empty()) return list.Allocate();
    void* block = list.blocks.back();
    list.blocks.pop_back();
    return block;
}

void ComponentStore::Give(FreeList& list, void* block) noexcept {
    try {
        list.blocks.push_back(block);
    } catch (...) {
        list.Free(block);
    }
}

std::size_t ComponentStore::kept(const std::type_info& type) const {
    auto it = lists_.find(std::type_index(type));
    return it == lists_.end() ? 0 : it->second->blocks.size();
}

}  // namespace engine
