#include "engine/runtime/internal/JsonBlockPool.h"

#include "engine/core/internal/AddressSanitizer.h"

#include <algorithm>
#include <utility>

#ifdef ENGINE_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
// A kept block is out of bounds until it is taken again: a document read after its load ended is
// reported as it would be had the block gone back to the heap.
void Poison([[maybe_unused]] const JsonBlockPool::Block& block) {
#ifdef ENGINE_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(block.memory.get(), block.size);
#endif
}

void Unpoison([[maybe_unused]] const JsonBlockPool::Block& block) {
#ifdef ENGINE_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(block.memory.get(), block.size);
#endif
}
} // namespace

JsonBlockPool::~JsonBlockPool() {
    for (Block& block : kept_)
        Unpoison(block);
}

JsonBlockPool::Block JsonBlockPool::Take(size_t minimum, size_t wanted) {
    wanted = std::max(wanted, minimum);
    // Best fit for `wanted`, so that a load like the last one takes back the same blocks in the same
    // order; failing that the largest block that is enough.
    auto chosen = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->size < minimum) continue;
        const bool fits = it->size >= wanted;
        if (chosen == kept_.end()) {
            chosen = it;
        } else if (const bool chosenFits = chosen->size >= wanted; fits != chosenFits) {
            if (fits) chosen = it;
        } else if (fits ? it->size < chosen->size : it->size > chosen->size) {
            chosen = it;
        }
    }
    if (chosen == kept_.end()) return {std::make_unique_for_overwrite<std::byte[]>(wanted), wanted};
    Block block = std::move(*chosen);
    *chosen = std::move(kept_.back());
    kept_.pop_back();
    keptBytes_ -= block.size;
    Unpoison(block);
    return block;
}

void JsonBlockPool::Give(Block block) {
    if (!block.memory || keptBytes_ + block.size > kKeptBytes) return; // freed here
    Poison(block);
    keptBytes_ += block.size;
    kept_.push_back(std::move(block));
}

} // namespace Engine
