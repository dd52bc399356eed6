#include "engine/physics/internal/QueryGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kCellSize = 4.0f; // metres: a few animals to a cell in a crowded herd
constexpr int64_t kMaxItemCells = 64;
constexpr float kMaxCoordinate = 1e8f; // beyond this (or not finite) an object is kept apart as wide

} // namespace

bool QueryGrid::CellsOf(const btVector3& lo, const btVector3& hi, int64_t maxCells, Range& range) {
    for (int axis : {0, 2})
        if (!(std::fabs(lo[axis]) < kMaxCoordinate && std::fabs(hi[axis]) < kMaxCoordinate) ||
            !(lo[axis] <= hi[axis]))
            return false;
    range.x0 = static_cast<int32_t>(std::floor(lo.x() / kCellSize));
    range.z0 = static_cast<int32_t>(std::floor(lo.z() / kCellSize));
    range.x1 = static_cast<int32_t>(std::floor(hi.x() / kCellSize));
    range.z1 = static_cast<int32_t>(std::floor(hi.z() / kCellSize));
    const int64_t cells =
        (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
    return cells <= maxCells;
}

uint64_t QueryGrid::Key(int32_t x, int32_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

bool QueryGrid::Meets(const Item& item, const btVector3& lo, const btVector3& hi) {
    return item.lo.x() <= hi.x() && lo.x() <= item.hi.x() && item.lo.y() <= hi.y() && lo.y() <= item.hi.y() &&
           item.lo.z() <= hi.z() && lo.z() <= item.hi.z();
}

uint32_t QueryGrid::NextStamp() {
    if (++stamp_ == 0) {
        // Wrapped: no item may keep a stamp a later query could reuse.
        for (Item& item : items_)
            item.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

uint32_t QueryGrid::Add(btCollisionObject* object, const btVector3& lo, const btVector3& hi) {
    uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(items_.size());
        items_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        items_[slot] = Item{};
    }
    Item& item = items_[slot];
    item.object = object;
    item.lo = lo;
    item.hi = hi;
    Place(slot);
    return slot;
}

void QueryGrid::Move(uint32_t slot, const btVector3& lo, const btVector3& hi) {
    Item& item = items_[slot];
    item.lo = lo;
    item.hi = hi;
    Range range;
    const bool wide = !CellsOf(lo, hi, kMaxItemCells, range);
    if (wide == item.wide && (wide || range == item.cells)) return;
    Unplace(slot);
    Place(slot);
}

void QueryGrid::Remove(uint32_t slot) {
    Unplace(slot);
    items_[slot].object = nullptr;
    freeSlots_.push_back(slot);
}

void QueryGrid::Place(uint32_t slot) {
    Item& item = items_[slot];
    Range range;
    item.wide = !CellsOf(item.lo, item.hi, kMaxItemCells, range);
    if (item.wide) {
        item.cells = Range{};
        item.wideIndex = static_cast<uint32_t>(wide_.size());
        wide_.push_back(slot);
        return;
    }
    item.cells = range;
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z)
            cells_[Key(x, z)].push_back(slot);
}

void QueryGrid::Unplace(uint32_t slot) {
    Item& item = items_[slot];
    if (item.wide) {
        const uint32_t last = wide_.back();
        wide_[item.wideIndex] = last;
        items_[last].wideIndex = item.wideIndex;
        wide_.pop_back();
        item.wide = false;
        return;
    }
    const Range range = item.cells;
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            const auto cell = cells_.find(Key(x, z));
            std::vector<uint32_t>& slots = cell->second;
            *std::find(slots.begin(), slots.end(), slot) = slots.back();
            slots.pop_back();
            // Cells a mover left are dropped, so the map follows where objects are now.
            if (slots.empty()) cells_.erase(cell);
        }
    item.cells = Range{};
}

} // namespace Engine
