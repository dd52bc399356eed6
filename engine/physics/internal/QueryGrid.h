#pragma once

#include <LinearMath/btVector3.h>
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace Engine {

/// The query world's objects by their bounds on a uniform grid over the ground plane (x, z), for short
/// rays and small probes among many moving colliders: such a query looks at the few objects of the
/// cells under it, where a bounding tree that every moved collider reshapes each step costs a descent
/// through the whole tree. Objects wider than a few cells (terrains, large floors) are kept apart and
/// met by every query.
class QueryGrid {
public:
    /// Adds an object with what it belongs to and its world bounds; the returned slot names it until it
    /// is removed.
    uint32_t Add(btCollisionObject* object, const void* owner, const btVector3& lo, const btVector3& hi);
    /// New bounds for the object in that slot.
    void Move(uint32_t slot, const btVector3& lo, const btVector3& hi);
    void Remove(uint32_t slot);

    /// Calls `visit(object, owner)` once for every object whose bounds meet the box [lo, hi]. Returns false,
    /// visiting nothing, when the box covers more cells than a short ray or a small probe does, or when
    /// so many objects are too wide for the grid that a tree answers the query better.
    template <class Visit>
    bool Query(const btVector3& lo, const btVector3& hi, Visit&& visit);

private:
    struct Range {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1; // an empty range for wide objects
        bool operator==(const Range&) const = default;
    };
    struct Item {
        btVector3 lo, hi;
        btCollisionObject* object = nullptr;
        const void* owner = nullptr; // lets a query pass over an owner's objects without reaching them
        uint32_t stamp = 0;          // the last query that met it
        uint32_t wideIndex = 0;      // in wide_
        Range cells;
        bool wide = false;
    };
    // One cell of an open-addressed table: a few slots inline (one cache line for the usual cell), more
    // in `overflow`. Cells that empty out stay until the table is rebuilt, so a mover going back and
    // forth over a border allocates nothing.
    struct Cell {
        static constexpr uint32_t kInline = 6;
        uint64_t key = 0;
        bool used = false; // holds a key (and stays so when its last slot leaves)
        uint32_t count = 0;
        uint32_t slots[kInline] = {};
        std::vector<uint32_t> overflow;
        [[nodiscard]] uint32_t At(uint32_t i) const { return i < kInline ? slots[i] : overflow[i - kInline]; }
    };

    /// The cells under the box, when they are finite and at most `maxCells`.
    static bool CellsOf(const btVector3& lo, const btVector3& hi, int64_t maxCells, Range& range);
    static uint64_t Key(int32_t x, int32_t z);
    static bool Meets(const Item& item, const btVector3& lo, const btVector3& hi);
    [[nodiscard]] Cell* FindCell(uint64_t key);
    Cell& CellFor(uint64_t key);
    void Rehash(size_t capacity);
    void Place(uint32_t slot);
    void Unplace(uint32_t slot);
    uint32_t NextStamp();

    std::vector<Item> items_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Cell> cells_; // a power of two in size, or empty
    size_t usedCells_ = 0;    // cells with a key, empty ones included
    std::vector<uint32_t> wide_;
    uint32_t stamp_ = 0;
};

template <class Visit>
bool QueryGrid::Query(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    constexpr size_t kMaxWide = 64;
    constexpr int64_t kMaxQueryCells = 64; // a 10 m detection sphere still asks the grid
    Range range;
    if (wide_.size() > kMaxWide || !CellsOf(lo, hi, kMaxQueryCells, range)) return false;
    const uint32_t stamp = NextStamp();
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            Cell* cell = FindCell(Key(x, z));
            if (!cell) continue;
            // The visit may not change the grid: queries do not move colliders.
            for (uint32_t i = 0; i < cell->count; ++i) {
                Item& item = items_[cell->At(i)];
                if (item.stamp == stamp) continue;
                item.stamp = stamp;
                if (Meets(item, lo, hi)) visit(item.object, item.owner);
            }
        }
    for (const uint32_t slot : wide_)
        if (Meets(items_[slot], lo, hi)) visit(items_[slot].object, items_[slot].owner);
    return true;
}

} // namespace Engine
