#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// The objects of one content file by the ids it gives them. The table keeps views of the ids, so the
/// text they point into (the file's document) must outlive it. One flat array, no node per id: a large
/// scene adds tens of thousands of ids in one load.
class JsonIdTable {
public:
    /// Room for `count` ids without growing.
    void Reserve(size_t count);
    /// Adds `id` for `object` (never null); false, with nothing changed, when the id is taken already.
    bool Add(std::string_view id, Object* object);
    /// The object with `id`, or null.
    [[nodiscard]] Object* Find(std::string_view id) const;
    /// Starts loading the memory where `id` belongs, for an Add or Find of it soon after.
    void Prefetch(std::string_view id) const;

private:
    struct Slot {
        size_t hash = 0;
        const char* text = nullptr;
        size_t size = 0;
        Object* object = nullptr; // null: the slot is free
    };

    [[nodiscard]] size_t SlotOf(std::string_view id, size_t hash) const;
    void Rehash(size_t capacity);

    std::vector<Slot> slots_; // a power of two long, at most half full
    size_t count_ = 0;
};

} // namespace Engine
