#pragma once

#include "engine/runtime/internal/JsonArena.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// The objects of one content file by the ids it gives them. The table keeps views of the ids, so the
/// text they point into (the file's document) must outlive it. A large scene adds tens of thousands of
/// ids in one load, at places all over the table: the table itself is a flat array of small slots
/// (hash and entry number) so that it stays in the caches as long as it can, and the ids with their
/// objects are one list in the order they came.
class JsonIdTable {
public:
    /// Memory from `arena` when given (it must outlive the table), else from the heap.
    explicit JsonIdTable(JsonArena* arena = nullptr);

    /// Room for `count` ids without growing.
    void Reserve(size_t count);
    /// The hash of an id, for Prefetch and Add: hashing once serves both.
    [[nodiscard]] static size_t Hash(std::string_view id);
    /// Adds `id` for `object` (never null); false, with nothing changed, when the id is taken already.
    bool Add(std::string_view id, Object* object) { return Add(id, Hash(id), object); }
    /// Add with the id's Hash.
    bool Add(std::string_view id, size_t hash, Object* object);
    /// The object with `id`, or null.
    [[nodiscard]] Object* Find(std::string_view id) const;
    /// The memory an Add or Find of the id of `hash` reads first (null while the table is empty), for
    /// the caller to prefetch: a function that only prefetches may be dropped by the compiler as one
    /// without effect.
    [[nodiscard]] const void* SlotAddress(size_t hash) const {
        return slots_.empty() ? nullptr : &slots_[static_cast<std::uint32_t>(hash) & (slots_.size() - 1)];
    }

private:
    struct Entry {
        const char* text;
        size_t size;
        Object* object;
    };
    // The low 32 bits of the hash (tables stay below 2^32 slots, so they place the slot and compare
    // first), and 1 + the index of the entry; 0 marks a free slot.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;
    };

    [[nodiscard]] size_t SlotOf(std::string_view id, std::uint32_t hash) const;
    void Rehash(size_t capacity);

    std::vector<Slot, JsonScratchAllocator<Slot>> slots_; // a power of two long, at most half full
    std::vector<Entry, JsonScratchAllocator<Entry>> entries_;
};

} // namespace Engine
