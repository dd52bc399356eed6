#include "engine/runtime/internal/JsonIdTable.h"

#include <bit>
#include <functional>

namespace Engine {

void JsonIdTable::Reserve(size_t count) {
    if (count * 2 > slots_.size()) Rehash(std::bit_ceil(count * 2));
}

bool JsonIdTable::Add(std::string_view id, Object* object) {
    if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const size_t hash = std::hash<std::string_view>()(id);
    Slot& slot = slots_[SlotOf(id, hash)];
    if (slot.object) return false;
    slot = {hash, id.data(), id.size(), object};
    ++count_;
    return true;
}

Object* JsonIdTable::Find(std::string_view id) const {
    if (slots_.empty()) return nullptr;
    return slots_[SlotOf(id, std::hash<std::string_view>()(id))].object;
}

void JsonIdTable::Prefetch(std::string_view id) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[std::hash<std::string_view>()(id) & (slots_.size() - 1)]);
}

// The slot holding `id`, or the free slot where it belongs (linear probing; the table is never full).
size_t JsonIdTable::SlotOf(std::string_view id, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.object || (slot.hash == hash && std::string_view(slot.text, slot.size) == id)) return i;
    }
}

void JsonIdTable::Rehash(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    const size_t mask = capacity - 1;
    for (const Slot& slot : old) {
        if (!slot.object) continue;
        size_t i = slot.hash & mask;
        while (slots_[i].object)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

} // namespace Engine
