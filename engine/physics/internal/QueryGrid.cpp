#include "engine/physics/internal/QueryGrid.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr float kCellSize = 4.0f; // metres: a few animals to a cell in a crowded herd
constexpr int64_t kMaxItemCells = 64;
constexpr float kMaxCoordinate = 1e8f; // beyond this (or not finite) an object is kept apart as wide

// The cell of a coordinate below kMaxCoordinate in size: its floor, without a library call.
int32_t CellIndex(float coordinate) {
    const float cells = coordinate * (1.0f / kCellSize);
    const auto index = static_cast<int32_t>(cells);
    return static_cast<float>(index) > cells ? index - 1 : index;
}

} // namespace

bool QueryGrid::CellsOf(const btVector3& lo, const btVector3& hi, int64_t maxCells, Range& range) {
    for (int axis : {0, 2})
        if (!(std::fabs(lo[axis]) < kMaxCoordinate && std::fabs(hi[axis]) < kMaxCoordinate) ||
            !(lo[axis] <= hi[axis]))
            return false;
    range.x0 = CellIndex(lo.x());
    range.z0 = CellIndex(lo.z());
    range.x1 = CellIndex(hi.x());
    range.z1 = CellIndex(hi.z());
    const int64_t cells =
        (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
    return cells <= maxCells;
}

uint64_t QueryGrid::Key(int32_t x, int32_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

namespace {
size_t Hash(uint64_t key) {
    key *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(key ^ (key >> 29));
}
} // namespace

QueryGrid::Cell* QueryGrid::FindCell(uint64_t key) {
    if (cells_.empty()) return nullptr;
    const size_t mask = cells_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        Cell& cell = cells_[i];
        if (!cell.used) return nullptr;
        if (cell.key == key) return &cell;
    }
}

QueryGrid::Cell& QueryGrid::CellFor(uint64_t key) {
    // At most half full, so that probes stay short and always end.
    if ((usedCells_ + 1) * 2 > cells_.size()) {
        size_t live = 1;
        for (const Cell& cell : cells_)
            live += cell.used && cell.count > 0;
        size_t capacity = 64;
        while (capacity < live * 4)
            capacity *= 2;
        Rehash(capacity);
    }
    const size_t mask = cells_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        Cell& cell = cells_[i];
        if (!cell.used) {
            cell.used = true;
            cell.key = key;
            ++usedCells_;
            return cell;
        }
        if (cell.key == key) return cell;
    }
}

void QueryGrid::Rehash(size_t capacity) {
    // Cells that emptied out are dropped here.
    std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(capacity));
    usedCells_ = 0;
    const size_t mask = capacity - 1;
    for (Cell& cell : old) {
        if (!cell.used || cell.count == 0) continue;
        size_t i = Hash(cell.key) & mask;
        while (cells_[i].used)
            i = (i + 1) & mask;
        cells_[i] = std::move(cell);
        ++usedCells_;
    }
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

uint32_t QueryGrid::Add(btCollisionObject* object, const void* owner, const btVector3& lo,
                        const btVector3& hi) {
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
    item.owner = owner;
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
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            Cell& cell = CellFor(Key(x, z));
            if (cell.count < Cell::kInline)
                cell.slots[cell.count] = slot;
            else
                cell.overflow.push_back(slot);
            ++cell.count;
        }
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
            Cell& cell = *FindCell(Key(x, z));
            // The last slot takes the place of the one leaving.
            uint32_t at = 0;
            while (cell.At(at) != slot)
                ++at;
            const uint32_t last = cell.At(cell.count - 1);
            if (at < Cell::kInline)
                cell.slots[at] = last;
            else
                cell.overflow[at - Cell::kInline] = last;
            if (--cell.count >= Cell::kInline) cell.overflow.pop_back();
        }
    item.cells = Range{};
}

} // namespace Engine
