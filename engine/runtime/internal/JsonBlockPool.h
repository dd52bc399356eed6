#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Memory blocks of finished content loads, kept for the next ones. A scene switch reads a document
/// about as large as the last one; handing that memory back to the system (the heap trims itself once
/// a large document is freed) means faulting it in again, page by page, on the next load. The pool
/// keeps at most kKeptBytes, so what it holds between loads is bounded (the peak of a load does not
/// grow: the next load takes these blocks before asking the heap for more); the blocks go when the
/// pool does, that is with the content of the runtime.
class JsonBlockPool {
public:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        size_t size = 0;
    };

    /// More than the document of a 100,000-entity scene, less than a device could not spare.
    static constexpr size_t kKeptBytes = size_t{192} << 20;

    JsonBlockPool() = default;
    ~JsonBlockPool();
    JsonBlockPool(const JsonBlockPool&) = delete;
    JsonBlockPool& operator=(const JsonBlockPool&) = delete;

    /// A kept block of at least `minimum` bytes, the smallest one of `wanted` bytes if there is one;
    /// else a new block of `wanted` bytes (at least `minimum`).
    Block Take(size_t minimum, size_t wanted);
    /// Keeps `block` for a later Take, or frees it when the pool is full.
    void Give(Block block);
    /// Bytes held for later loads.
    [[nodiscard]] size_t keptBytes() const { return keptBytes_; }

private:
    std::vector<Block> kept_;
    size_t keptBytes_ = 0;
};

} // namespace Engine
