#pragma once

#include "engine/runtime/internal/JsonBlockPool.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Engine {

/// Memory for the content documents: values are taken in order from a few large blocks and given back
/// all at once when the arena ends, so reading and dropping a large file costs no heap call per value.
/// While an arena lives it serves every content document made on its thread; arenas nest like the loads
/// that own them (a template or an asset loads inside a scene load, each into its own arena).
class JsonArena {
public:
    /// Blocks come from `pool` and go back to it at the end when one is given, else from the heap.
    explicit JsonArena(JsonBlockPool* pool = nullptr);
    ~JsonArena();
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    /// Memory from the innermost living arena, or from the heap when none lives.
    static void* Allocate(size_t bytes, size_t alignment);
    /// Gives memory back: nothing to do when a living arena holds it, to the heap otherwise.
    static void Deallocate(void* memory, size_t alignment) noexcept;

    /// Memory from this arena, current or not; it goes when the arena does.
    void* Take(size_t bytes, size_t alignment);

private:
    using Block = JsonBlockPool::Block;

    // The first block suits a small file; later ones double, up to a size that keeps the unused tail of
    // the last one small against a large document.
    static constexpr size_t kFirstBlockSize = size_t{64} << 10;
    static constexpr size_t kLargestBlockSize = size_t{8} << 20;
    static thread_local JsonArena* current_;

    bool Holds(const void* memory) noexcept;

    JsonBlockPool* pool_;
    JsonArena* outer_;
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    size_t lastHeld_ = 0; // values are mostly dropped in the order they were made: check that block first
};

/// The allocator of content documents; it has no state of its own, all of it is the current arena's.
template <class T>
struct JsonArenaAllocator {
    using value_type = T;

    JsonArenaAllocator() noexcept = default;
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>&) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(JsonArena::Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* memory, size_t) noexcept { JsonArena::Deallocate(memory, alignof(T)); }

    friend bool operator==(const JsonArenaAllocator&, const JsonArenaAllocator&) noexcept { return true; }
};

/// The allocator of a load's working lists: memory from the arena it is given, whether current or not,
/// which keeps it until it ends (freeing is a no-op); the heap when it is given none.
template <class T>
struct JsonScratchAllocator {
    using value_type = T;

    JsonScratchAllocator(JsonArena* arena = nullptr) noexcept : arena(arena) {}
    template <class U>
    JsonScratchAllocator(const JsonScratchAllocator<U>& other) noexcept : arena(other.arena) {}

    T* allocate(size_t count) {
        if (arena) return static_cast<T*>(arena->Take(count * sizeof(T), alignof(T)));
        return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
    }
    void deallocate(T* memory, size_t) noexcept {
        if (!arena) ::operator delete(memory, std::align_val_t(alignof(T)));
    }

    friend bool operator==(const JsonScratchAllocator& a, const JsonScratchAllocator& b) noexcept {
        return a.arena == b.arena;
    }

    JsonArena* arena;
};

} // namespace Engine
