/*
 * Hands out memory by moving a pointer through large blocks. Living arenas form a per-thread stack
 * linked through outer_: the constructor pushes, the destructor pops, and the static calls start
 * from the top. Single values are not freed; a block leaves when its arena ends, to the pool or to
 * the heap.
 */
#include "engine/runtime/internal/JsonArena.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

namespace Engine {

thread_local JsonArena* JsonArena::current_ = nullptr;

JsonArena::JsonArena(JsonBlockPool* pool) : pool_(pool), outer_(current_) {
    current_ = this;
}

JsonArena::~JsonArena() {
    assert(current_ == this && "content arenas end in the reverse order of their start");
    current_ = outer_;
    if (pool_)
        for (Block& block : blocks_)
            pool_->Give(std::move(block));
}

void* JsonArena::Allocate(size_t bytes, size_t alignment) {
    if (current_) return current_->Take(bytes, alignment);
    return ::operator new(bytes, std::align_val_t(alignment));
}

void JsonArena::Deallocate(void* memory, size_t alignment) noexcept {
    // The memory may belong to an outer arena while a nested one is current, so the whole chain is
    // searched before the heap is assumed.
    for (JsonArena* arena = current_; arena; arena = arena->outer_)
        if (arena->Holds(memory)) return;
    // Unsized: clang declares the sized form only with sized deallocation on.
    ::operator delete(memory, std::align_val_t(alignment));
}

void* JsonArena::Take(size_t bytes, size_t alignment) {
    // Padding that aligns `at`; alignments are powers of two.
    const auto padding = [alignment](const std::byte* at) {
        // For an address ending in 5 and alignment 8, -5 & 7 gives 3 bytes of padding.
        return static_cast<size_t>(-reinterpret_cast<std::uintptr_t>(at) & (alignment - 1));
    };
    if (!next_ || static_cast<size_t>(end_ - next_) < padding(next_) + bytes) {
        // Without a pool, small requests give blocks of 64 KiB, 128 KiB and so on up to 8 MiB. The
        // rest of the previous block stays unused.
        const size_t grown =
            blocks_.empty() ? kFirstBlockSize : std::min(blocks_.back().size * 2, kLargestBlockSize);
        // The extra alignment bytes leave room for padding wherever the new block starts.
        const size_t needed = bytes + alignment;
        if (pool_) {
            blocks_.push_back(pool_->Take(needed, grown));
        } else {
            const size_t size = std::max(grown, needed);
            blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
        }
        next_ = blocks_.back().memory.get();
        end_ = next_ + blocks_.back().size;
    }
    std::byte* start = next_ + padding(next_);
    next_ = start + bytes;
    return start;
}

bool JsonArena::Holds(const void* memory) noexcept {
    const auto* at = static_cast<const std::byte*>(memory);
    const auto inside = [at](const Block& block) {
        // std::less orders pointers into unrelated blocks, which the built-in operators do not
        // guarantee.
        return std::less_equal<>()(block.memory.get(), at) &&
               std::less<>()(at, block.memory.get() + block.size);
    };
    if (lastHeld_ < blocks_.size() && inside(blocks_[lastHeld_])) return true;
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (inside(blocks_[i])) {
            lastHeld_ = i;
            return true;
        }
    return false;
}

} // namespace Engine
