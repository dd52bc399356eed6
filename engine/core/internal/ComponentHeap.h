#pragma once

#include <cstddef>

namespace Engine {

/// Where components and entities live. Blocks of one size class are carved in order out of shared
/// slabs, so the components of a type sit next to each other, in the order they were made, instead of
/// among the entities, names and lists made with them: the frame walk then streams over them. Entities
/// have slabs of their own, so they never sit among components either, and walks over a scene's
/// entities (activation, unload, freeing) stream as well. Freed blocks are reused by the next object of
/// their size and pool; slabs are kept for the whole run. Sizes above 1 KiB, and every size in a build
/// with AddressSanitizer (which keeps its own watch over freed memory), go to the ordinary heap. Safe
/// to use from any thread.
class ComponentHeap {
public:
    enum class Pool { Components, Entities };

    [[nodiscard]] static void* Allocate(std::size_t size, Pool pool = Pool::Components);
    /// `size` and `pool` are the ones given to Allocate.
    static void Free(void* block, std::size_t size, Pool pool = Pool::Components) noexcept;
};

} // namespace Engine
