#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Memory for the content documents: values are taken in order from a few large blocks and given back
/// all at once when the arena ends, so reading and dropping a large file costs no heap call per value.
/// While an arena lives it serves every content document made on its thread; arenas nest like the loads
/// that own them (a template or an asset loads inside a scene load, each into its own arena).
class JsonArena {
public:
    JsonArena();
    ~JsonArena();
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    /// Memory from the innermost living arena, or from the heap when none lives.
    static void* Allocate(size_t bytes, size_t alignment);
    /// Gives memory back: nothing to do when a living arena holds it, to the heap otherwise.
    static void Deallocate(void* memory, size_t alignment) noexcept;

private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        size_t size;
    };

    // The first block suits a small file; later ones double, up to a size that keeps the unused tail of
    // the last one small against a large document.
    static constexpr size_t kFirstBlockSize = size_t{64} << 10;
    static constexpr size_t kLargestBlockSize = size_t{8} << 20;
    static thread_local JsonArena* current_;

    void* Take(size_t bytes, size_t alignment);
    bool Holds(const void* memory) noexcept;

    JsonArena* outer_;
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    size_t lastHeld_ = 0; // values are mostly dropped in the order they were made: check that block first
};

/// The allocator of content documents; it has no state of its own, all of it is the current arena's.
template <class T>
struct JsonArenaAllocator {
    using value_type = T;

    JsonArenaAllocator() noexcept = default;
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>&) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(JsonArena::Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* memory, size_t) noexcept { JsonArena::Deallocate(memory, alignof(T)); }

    friend bool operator==(const JsonArenaAllocator&, const JsonArenaAllocator&) noexcept { return true; }
};

/// Text of a content document, in its arena like the rest of it.
using ContentString = std::basic_string<char, std::char_traits<char>, JsonArenaAllocator<char>>;

/// A parsed content file. All of it (containers, member names and text) lives in the JsonArena that was
/// current while it was made, so the document must not outlive that arena, nor be changed while an arena
/// nested in that one is current; the arena may drop it whole without a walk over its values.
using ContentJson = nlohmann::basic_json<std::map, std::vector, ContentString, bool, std::int64_t,
                                         std::uint64_t, double, JsonArenaAllocator>;

/// Text of a document as an ordinary string, for messages and for values kept after the load.
inline std::string CopyText(std::string_view text) {
    return std::string(text);
}

/// The compact JSON text of a value, as messages quote it.
inline std::string DumpText(const ContentJson& json) {
    return CopyText(json.dump());
}

} // namespace Engine
