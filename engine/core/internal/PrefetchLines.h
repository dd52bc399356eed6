#pragma once

#include <cstddef>

namespace Engine {

/// Asks the memory system for every cache line of the `bytes` bytes from `from`, for walks over data
/// that has left the caches; `ForWrite` when the lines are about to be written. Always inlined: the
/// compiler drops calls to a function that does nothing but prefetch.
template <bool ForWrite = false>
[[gnu::always_inline]] inline void PrefetchLines(const void* from, std::size_t bytes) {
    const char* const first = static_cast<const char*>(from);
    for (std::size_t line = 0; line < bytes; line += 64)
        __builtin_prefetch(first + line, ForWrite ? 1 : 0);
}

} // namespace Engine
