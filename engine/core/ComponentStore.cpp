#include "engine/core/ComponentStore.h"

#include <algorithm>
#include <new>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
// A block not in use reads as freed memory to the address sanitizer, as it would on the heap.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}
void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}
}  // namespace

// Blocks are cut from chunks, so the components of a class made one after another sit one after
// another in memory, in the order the frame walks them. A chunk lives as long as the store.
struct ComponentStore::FreeList {
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kLine = 64;  // chunks start on a cache line

    std::type_index type = typeid(void);
    std::size_t size = 0;
    std::size_t align = 0;
    std::vector<void*> blocks;  // given back, waiting for their next component
    struct Chunk {
        void* memory;
        std::size_t bytes;
    };
    std::vector<Chunk> chunks;
    char* next = nullptr;  // the newest chunk's blocks not yet handed out
    char* end = nullptr;
    std::size_t chunkBlocks = 4;  // doubles up to a chunk of kChunkBytes
    std::size_t cut = 0;          // blocks in all chunks

    std::align_val_t chunkAlign() const { return std::align_val_t(std::max(align, kLine)); }
    void* Allocate() {
        if (next == end) {
            std::size_t bytes = size * chunkBlocks;  // a size is a multiple of its alignment
            Chunk chunk{::operator new(bytes, chunkAlign()), bytes};
            try {
                chunks.push_back(chunk);
            } catch (...) {
                Free(chunk);
                throw;
            }
            next = static_cast<char*>(chunk.memory);
            end = next + bytes;
            Poison(chunk.memory, bytes);
            // Room for every block to come back, made with the chunk: giving one back never
            // allocates.
            cut += chunkBlocks;
            blocks.reserve(cut);
            chunkBlocks = std::max<std::size_t>(1, std::min(2 * chunkBlocks, kChunkBytes / size));
        }
        void* block = next;
        next += size;
        Unpoison(block, size);
        return block;
    }
    void Free(const Chunk& chunk) const noexcept {
        Unpoison(chunk.memory, chunk.bytes);
        ::operator delete(chunk.memory, chunkAlign());
    }
    ~FreeList() {
        for (const Chunk& chunk : chunks) Free(chunk);
    }
};

ComponentStore::ComponentStore() = default;
ComponentStore::~ComponentStore() = default;

void ComponentStore::Deleter::operator()(Object* o) const noexcept {
    if (!list) return;
    void* block = dynamic_cast<void*>(o);  // the whole object, wherever Object sits in it
    o->~Object();
    Give(*list, block);
}

ComponentStore::FreeList& ComponentStore::ListOf(TypeId id, const std::type_info& type, std::size_t size,
                                                 std::size_t align) {
    std::unique_ptr<FreeList>& list = lists_[id];
    if (!list) {
        list = std::make_unique<FreeList>();
        list->type = type;
        list->size = size;
        list->align = align;
    }
    return *list;
}

void* ComponentStore::Take(FreeList& list) {
    if (list.blocks.empty()) return list.Allocate();
    void* block = list.blocks.back();
    list.blocks.pop_back();
    Unpoison(block, list.size);
    return block;
}

void ComponentStore::Give(FreeList& list, void* block) noexcept {
    Poison(block, list.size);
    try {
        list.blocks.push_back(block);
    } catch (...) {
        // Out of memory: the block stays unused until its chunk goes with the store.
    }
}

std::size_t ComponentStore::kept(const std::type_info& type) const {
    for (const auto& [id, list] : lists_)
        if (list->type == std::type_index(type)) return list->blocks.size();
    return 0;
}

}  // namespace engine
