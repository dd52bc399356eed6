#pragma once

#include <cstddef>

namespace Engine {

/// Where components live. Blocks of one size class are carved in order out of shared slabs, so the
/// components of a type sit next to each other, in the order they were made, instead of among the
/// entities, names and lists made with them: the frame walk then streams over them. Freed blocks are
/// reused by the next component of their size; slabs are kept for the whole run. Sizes above 1 KiB,
/// and every size in a build with AddressSanitizer (which keeps its own watch over freed
/// memory), go to the ordinary heap. Safe to use from any thread.
class ComponentHeap {
public:
    [[nodiscard]] static void* Allocate(std::size_t size);
    /// `size` is the one given to Allocate.
    static void Free(void* block, std::size_t size) noexcept;
};

} // namespace Engine
