#pragma once

#include <LinearMath/btVector3.h>
#include <cstdint>
#include <unordered_map>
#include <vector>

class btCollisionObject;

namespace Engine {

/// The query world's objects by their bounds on a uniform grid over the ground plane (x, z), for short
/// rays among many moving colliders: such a ray looks at the few objects of the cells under it, where a
/// bounding tree that every moved collider reshapes each step costs a descent through the whole tree.
/// Objects wider than a few cells (terrains, large floors) are kept apart and met by every query.
class QueryGrid {
public:
    /// Adds an object with its world bounds; the returned slot names it until it is removed.
    uint32_t Add(btCollisionObject* object, const btVector3& lo, const btVector3& hi);
    /// New bounds for the object in that slot.
    void Move(uint32_t slot, const btVector3& lo, const btVector3& hi);
    void Remove(uint32_t slot);

    /// Calls `visit(object)` once for every object whose bounds meet the box [lo, hi]. Returns false,
    /// visiting nothing, when the box covers more cells than a short ray or when so many objects are
    /// too wide for the grid that a tree answers the query better.
    template <class Visit>
    bool Query(const btVector3& lo, const btVector3& hi, Visit&& visit);

private:
    struct Range {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1; // an empty range for wide objects
        bool operator==(const Range&) const = default;
    };
    struct Item {
        btCollisionObject* object = nullptr;
        btVector3 lo, hi;
        Range cells;
        bool wide = false;
        uint32_t wideIndex = 0; // in wide_
        uint32_t stamp = 0;     // the last query that met it
    };

    /// The cells under the box, when they are finite and at most `maxCells`.
    static bool CellsOf(const btVector3& lo, const btVector3& hi, int64_t maxCells, Range& range);
    static uint64_t Key(int32_t x, int32_t z);
    void Place(uint32_t slot);
    void Unplace(uint32_t slot);
    uint32_t NextStamp();
    static bool Meets(const Item& item, const btVector3& lo, const btVector3& hi);

    std::vector<Item> items_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> wide_;
    uint32_t stamp_ = 0;
};

template <class Visit>
bool QueryGrid::Query(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    constexpr size_t kMaxWide = 64;
    constexpr int64_t kMaxQueryCells = 32;
    Range range;
    if (wide_.size() > kMaxWide || !CellsOf(lo, hi, kMaxQueryCells, range)) return false;
    const uint32_t stamp = NextStamp();
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            const auto cell = cells_.find(Key(x, z));
            if (cell == cells_.end()) continue;
            // The visit may not change the grid: queries do not move colliders.
            for (const uint32_t slot : cell->second) {
                Item& item = items_[slot];
                if (item.stamp == stamp) continue;
                item.stamp = stamp;
                if (Meets(item, lo, hi)) visit(item.object);
            }
        }
    for (const uint32_t slot : wide_)
        if (Meets(items_[slot], lo, hi)) visit(items_[slot].object);
    return true;
}

} // namespace Engine
