#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

/// The table behind weak handles: one slot per live object, with a generation that changes when the slot
/// is freed, so a handle to a destroyed object resolves to null and never to freed or reused memory.
/// Main thread only, like the rest of the engine.
class HandleTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static uint32_t Acquire(Object* object, uint32_t& generation);
    static void Release(uint32_t index);

    [[nodiscard]] static Object* Resolve(uint32_t index, uint32_t generation) {
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    /// Asks the memory system for the slot at `index`, for walks over many handles (always inlined,
    /// see ObjectLifetime::Prefetch).
    [[gnu::always_inline]] static void Prefetch(uint32_t index) {
        if (index < slots_.size()) __builtin_prefetch(&slots_[index]);
    }

    /// Number of live objects in the table (for tests and leak checks).
    [[nodiscard]] static size_t LiveCount();

private:
    static std::vector<Slot> slots_; // slot 0 is never used, so a zero handle is empty
    static std::vector<uint32_t> free_;
};

} // namespace Engine
