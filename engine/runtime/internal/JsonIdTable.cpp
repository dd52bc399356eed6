/*
 * Open-addressing hash table from id text to object. Slots hold a hash and an entry number,
 * entries hold the text view and the object, and growing moves slots while entries keep their
 * numbers. Add and Find both go through SlotOf, which relies on a power-of-two size and on free
 * slots to end its probing.
 */
#include "engine/runtime/internal/JsonIdTable.h"

#include <bit>
#include <functional>
#include <utility>

namespace Engine {

JsonIdTable::JsonIdTable(JsonArena* arena) : slots_(arena), entries_(arena) {}

void JsonIdTable::Reserve(size_t count) {
    // Two slots per id keep the table at most half full: 100 ids need 200 slots, rounded up to
    // 256.
    if (count * 2 > slots_.size()) Rehash(std::bit_ceil(count * 2));
    entries_.reserve(count);
}

size_t JsonIdTable::Hash(std::string_view id) {
    return std::hash<std::string_view>()(id);
}

bool JsonIdTable::Add(std::string_view id, size_t hash, Object* object) {
    // Must come before SlotOf, as Rehash replaces the array that the slot reference points into.
    // With 16 slots, the ninth id doubles them to 32.
    if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const auto hash32 = static_cast<std::uint32_t>(hash);
    Slot& slot = slots_[SlotOf(id, hash32)];
    if (slot.entry) return false;
    entries_.push_back({id.data(), id.size(), object});
    // The size after the push is the new entry's index plus one, so 0 stays free to mark an empty
    // slot.
    slot = {hash32, static_cast<std::uint32_t>(entries_.size())};
    return true;
}

Object* JsonIdTable::Find(std::string_view id) const {
    // With no slots, the mask in SlotOf would wrap around to a huge value.
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[SlotOf(id, static_cast<std::uint32_t>(Hash(id)))];
    return slot.entry ? entries_[slot.entry - 1].object : nullptr;
}

// The slot holding `id`, or the free slot where it belongs (linear probing; the table is never full).
size_t JsonIdTable::SlotOf(std::string_view id, std::uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.entry) return i;
        if (slot.hash != hash) continue;
        const Entry& entry = entries_[slot.entry - 1];
        if (std::string_view(entry.text, entry.size) == id) return i;
    }
}

void JsonIdTable::Rehash(size_t capacity) {
    decltype(slots_) old(capacity, slots_.get_allocator());
    old.swap(slots_);
    const size_t mask = capacity - 1;
    for (const Slot& slot : old) {
        if (!slot.entry) continue;
        size_t i = slot.hash & mask;
        // Ids in the table are distinct, so the first free slot will do and no text is compared.
        while (slots_[i].entry)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

} // namespace Engine
