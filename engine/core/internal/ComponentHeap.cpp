#include "engine/core/internal/ComponentHeap.h"

#include "engine/core/internal/AddressSanitizer.h"
#include "engine/core/internal/PrefetchLines.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

namespace Engine {

#ifdef ENGINE_ADDRESS_SANITIZER

void* ComponentHeap::Allocate(std::size_t size, Pool) {
    return ::operator new(size);
}

void ComponentHeap::Free(void* block, std::size_t, Pool) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t kHeapGranule = 16; // every block keeps the alignment of the ordinary heap
constexpr std::size_t kHeapLargest = 1024;
constexpr std::size_t kHeapSlabBytes = 64 * 1024;
// Slabs start on a cache line, so blocks whose size is a multiple of a line (entities) never straddle
// one more line than they must, and an object's first bytes share a line with its table pointer.
constexpr std::size_t kHeapSlabAlign = 64;
constexpr std::size_t kHeapClasses = kHeapLargest / kHeapGranule;
constexpr std::size_t kHeapPrefetchBytes = 256; // the next free block is fetched whole up to this size

struct HeapFreeBlock {
    HeapFreeBlock* next;
};

struct HeapSizeClass {
    HeapFreeBlock* free = nullptr; // the most recently freed first
    char* next = nullptr;          // the part of the newest slab not handed out yet
    char* end = nullptr;
};

struct HeapState {
    std::mutex mutex;
    std::array<HeapSizeClass, kHeapClasses> classes;
};

// Never destroyed: components may outlive every other static (a runtime held by one).
HeapState& TheHeap(ComponentHeap::Pool pool) {
    static HeapState* components = new HeapState;
    static HeapState* entities = new HeapState;
    return pool == ComponentHeap::Pool::Entities ? *entities : *components;
}

std::size_t HeapClassOf(std::size_t size) {
    return (size + kHeapGranule - 1) / kHeapGranule - 1;
}

} // namespace

void* ComponentHeap::Allocate(std::size_t size, Pool pool) {
    if (size == 0 || size > kHeapLargest) return ::operator new(size);
    const std::size_t index = HeapClassOf(size);
    const std::size_t blockBytes = (index + 1) * kHeapGranule;
    HeapState& heap = TheHeap(pool);
    std::lock_guard lock(heap.mutex);
    HeapSizeClass& sizeClass = heap.classes[index];
    if (HeapFreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        // A scene's worth of freed blocks is cold by the time the next one is built: fetch the next
        // block now (its link, and the lines its constructor writes), so the next allocation of this
        // size does not wait for it.
        if (sizeClass.free) PrefetchLines<true>(sizeClass.free, std::min(blockBytes, kHeapPrefetchBytes));
        return block;
    }
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockBytes) {
        sizeClass.next =
            static_cast<char*>(::operator new (kHeapSlabBytes, std::align_val_t{kHeapSlabAlign}));
        sizeClass.end = sizeClass.next + kHeapSlabBytes;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockBytes;
    return block;
}

void ComponentHeap::Free(void* block, std::size_t size, Pool pool) noexcept {
    if (!block) return;
    if (size == 0 || size > kHeapLargest) {
        ::operator delete(block);
        return;
    }
    HeapState& heap = TheHeap(pool);
    std::lock_guard lock(heap.mutex);
    HeapSizeClass& sizeClass = heap.classes[HeapClassOf(size)];
    sizeClass.free = new (block) HeapFreeBlock{sizeClass.free};
}

#endif

} // namespace Engine
