#pragma once

#include <LinearMath/btVector3.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace Engine {

/// The query world's objects by their bounds on a uniform grid over the ground plane (x, z), for short
/// rays and small probes among many moving colliders: such a query looks at the few objects of the
/// cells under it, where a bounding tree that every moved collider reshapes each step costs a descent
/// through the whole tree. Objects wider than a few cells (terrains, large floors) are kept apart and
/// met by every query.
///
/// Crowds make this memory-bound, so the layout is about cache lines: cells are 32 bytes and grouped in
/// chunks of 8 x 8 neighbours (a probe reads adjacent lines of one chunk), chunks are found by position
/// in a directory over the rectangle they occupy (4 bytes a chunk, small enough to stay cached even for
/// a large world), and each object's bounds and owner sit in a 32-byte entry, so a candidate the query
/// rejects is never followed out of the grid's memory.
class QueryGrid {
    struct Target;

public:
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

    /// What a query is told of each object it meets. Its Bullet object and trigger flag are read only
    /// when asked for, so a visit that passes over an owner's own objects never reaches them.
    struct Candidate {
        const void* owner;
        uint32_t slot;
        const Target* target;
        [[nodiscard]] btCollisionObject* object() const;
        [[nodiscard]] bool trigger() const;
    };

    /// Adds an object with what it belongs to, whether it is a trigger, and its world bounds; the returned
    /// slot names it until it is removed.
    uint32_t Add(btCollisionObject* object, const void* owner, bool trigger, const btVector3& lo,
                 const btVector3& hi);
    /// New bounds for the object in that slot.
    void Move(uint32_t slot, const btVector3& lo, const btVector3& hi);
    void Remove(uint32_t slot);

    /// Calls `visit(const Candidate&)` once for every object whose bounds meet the box [lo, hi]. Returns
    /// false, visiting nothing, when the box covers more cells than a short ray or a small probe does, or
    /// when so many objects are too wide for the grid that a tree answers the query better.
    template <class Visit>
    bool Query(const btVector3& lo, const btVector3& hi, Visit&& visit);
    /// Query for a box that lies within one cell of which the caller knows (from `HoldsOnly`) that it holds
    /// nothing the visit wants, or nothing but the object in `other` (from `OtherIn`): that cell is not
    /// read, and only `other` and the objects kept apart are visited.
    template <class Visit>
    bool QueryPastOwnCell(const btVector3& lo, const btVector3& hi, Visit&& visit, uint32_t other = kNoSlot);
    /// Starts loading the cell under a point, for a query about to ask for it.
    void Prefetch(const btVector3& at);
    /// The middle of the bounds of the object in `slot`; false when no object has that slot.
    bool Middle(uint32_t slot, btVector3& at) const;
    /// True when the cell under `at` holds the object in `slot` and nothing else; answered from that
    /// object's own records, without reading the cell.
    [[nodiscard]] bool HoldsOnly(uint32_t slot, const btVector3& at) const;
    /// When the cell under `at` holds the object in `slot` and exactly one other, and that is the only
    /// cell the object shares, the slot of that other object; kNoSlot otherwise. Answered from the
    /// object's own records, without reading the cell.
    [[nodiscard]] uint32_t OtherIn(uint32_t slot, const btVector3& at) const;
    /// Starts loading the entry of an object, for a query about to meet it.
    void PrefetchObject(uint32_t slot) const {
        if (slot < items_.size()) __builtin_prefetch(&items_[slot]);
    }
    /// The owner the object in `slot` was added with; null when no object has that slot.
    [[nodiscard]] const void* OwnerOf(uint32_t slot) const {
        return slot < items_.size() ? items_[slot].owner : nullptr;
    }

private:
    static constexpr uint32_t kNone = kNoSlot;
    static constexpr int32_t kChunkShift = 3; // chunks of 8 x 8 cells: a small table even for large worlds
    static constexpr int32_t kChunkSide = 1 << kChunkShift;
    static constexpr float kCellSize = 4.0f; // metres: a few animals to a cell in a crowded herd
    static constexpr float kMaxCoordinate =
        1e8f; // beyond this (or not finite) an object is kept apart as wide

    struct Range {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1; // an empty range for wide objects
        bool operator==(const Range&) const = default;
    };
    // What a query reads of every candidate: 32 bytes, two to a cache line.
    struct Item {
        float lo[3] = {}, hi[3] = {};
        const void* owner = nullptr; // lets a query pass over an owner's objects without reaching them
    };
    // What it reads of a candidate whose bounds meet its box and that the visit wants.
    struct Target {
        btCollisionObject* object = nullptr;
        bool trigger = false;
    };
    // Where an object is kept, read only when it moves or goes.
    struct Placement {
        Range cells;
        uint64_t sharedCells = 0; // a bit for each of its cells (at most 64) that holds other objects too
        // A wide object's index in wide_. For another, when it shares one cell only and that with one
        // other object, that object's slot; kNone when not so (or not known).
        uint32_t link = kNone;
        bool wide = false;
    };
    // A few slots inline, further ones in a chain of overflow blocks: 32 bytes.
    struct Cell {
        static constexpr uint32_t kInline = 6;
        uint32_t count = 0;
        uint32_t overflow = kNone; // first block in blocks_
        uint32_t slots[kInline] = {};
    };
    struct Block {
        static constexpr uint32_t kSlots = 7;
        uint32_t next = kNone;
        uint32_t slots[kSlots] = {};
    };
    struct alignas(64) Chunk {
        Cell cells[kChunkSide * kChunkSide];
    };
    // An open-addressed table entry, for chunks outside the directory. Chunks that empty out stay until
    // the table is rebuilt, so a mover going back and forth over a border allocates nothing.
    struct ChunkRef {
        uint64_t key = 0;
        uint32_t chunk = kNone; // in chunks_; kNone marks a free entry
        uint32_t count = 0;     // slots held by its cells
    };

    /// The cells under the box, when they are finite and at most `maxCells`.
    static bool CellsOf(const float lo[3], const float hi[3], int64_t maxCells, Range& range);
    /// The cell of a coordinate below kMaxCoordinate in size: its floor, without a library call.
    static int32_t CellIndex(float coordinate);
    /// The cell under a point, when its coordinates are finite and within the grid's reach.
    static bool CellAt(const btVector3& at, int32_t& x, int32_t& z);
    /// Whether the cell under `at` is one of the object's cells, and which.
    static bool CellOf(const Placement& placement, const btVector3& at, int32_t& x, int32_t& z);
    static uint64_t Key(int32_t chunkX, int32_t chunkZ);
    static bool Meets(const Item& item, const float lo[3], const float hi[3]);
    /// The chunk at those chunk coordinates; kNone when none was made there.
    [[nodiscard]] uint32_t FindChunk(int32_t chunkX, int32_t chunkZ) const;
    [[nodiscard]] uint32_t FindOutlier(int32_t chunkX, int32_t chunkZ) const;
    /// The table entry of that key; the table's size when there is none.
    [[nodiscard]] size_t FindRef(uint64_t key) const;
    /// The chunk at those coordinates, made when there is none, for a slot about to be placed in it.
    uint32_t Hold(int32_t chunkX, int32_t chunkZ);
    /// The chunk at those coordinates, which a slot placed in it is leaving.
    uint32_t Release(int32_t chunkX, int32_t chunkZ);
    uint32_t NewChunk();
    /// Widens the directory to take in those coordinates, unless it would grow too large for the
    /// chunks there are; chunks of the table that it then covers move into it.
    bool GrowDirectory(int32_t chunkX, int32_t chunkZ);
    [[nodiscard]] bool InDirectory(int32_t chunkX, int32_t chunkZ, size_t& index) const;
    void Rehash(size_t capacity);
    void Place(uint32_t slot);
    void Unplace(uint32_t slot);
    /// The bit of cell (x, z) in the `sharedCells` of an object placed over it.
    static uint64_t CellBit(const Placement& placement, int32_t x, int32_t z);
    /// The link of an object in a cell that two hold, after its sharing changed.
    void Pair(uint32_t slot, uint32_t other);
    void Push(Cell& cell, uint32_t slot, int32_t x, int32_t z);
    void Erase(Cell& cell, uint32_t slot, int32_t x, int32_t z);
    uint32_t& SlotAt(Cell& cell, uint32_t i);
    uint32_t NextStamp();
    template <class Visit>
    void VisitCell(const Cell& cell, const float lo[3], const float hi[3], uint32_t stamp, Visit& visit);
    template <class Visit>
    bool Run(const btVector3& lo, const btVector3& hi, bool pastOwnCell, uint32_t other, Visit& visit);

    std::vector<Item> items_;
    std::vector<Target> targets_;
    std::vector<uint32_t> stamps_; // the last query over several cells that met each object
    std::vector<Placement> placements_;
    std::vector<uint32_t> freeSlots_;
    // Chunks inside the directory's rectangle are found by position there; the table holds the others,
    // far from the rest (no chunk is in both). The rectangle only grows, while its area stays within a
    // small multiple of the chunks made, so a collider far away does not stretch it.
    std::vector<uint32_t> directory_; // chunk indices, x-major; kNone where none was made
    int32_t dirX_ = 0, dirZ_ = 0;     // chunk coordinates of its first entry
    int32_t dirW_ = 0, dirH_ = 0;     // chunks along x and z; 0 while there is none
    std::vector<ChunkRef> table_;     // a power of two in size, or empty
    size_t usedRefs_ = 0;             // entries holding a chunk, empty chunks included
    std::vector<Chunk> chunks_;
    std::vector<uint32_t> freeChunks_;
    std::vector<Block> blocks_;
    uint32_t freeBlock_ = kNone; // a chain through Block::next
    std::vector<uint32_t> wide_;
    uint32_t stamp_ = 0;
};

inline btCollisionObject* QueryGrid::Candidate::object() const {
    return target->object;
}

inline bool QueryGrid::Candidate::trigger() const {
    return target->trigger;
}

// The questions every ground ray asks of its owner's records, inline: they are a few instructions each.
inline int32_t QueryGrid::CellIndex(float coordinate) {
    const float cells = coordinate * (1.0f / kCellSize);
    const auto index = static_cast<int32_t>(cells);
    return static_cast<float>(index) > cells ? index - 1 : index;
}

inline bool QueryGrid::CellAt(const btVector3& at, int32_t& x, int32_t& z) {
    if (!(std::fabs(at.x()) < kMaxCoordinate && std::fabs(at.z()) < kMaxCoordinate)) return false;
    x = CellIndex(at.x());
    z = CellIndex(at.z());
    return true;
}

inline uint64_t QueryGrid::CellBit(const Placement& placement, int32_t x, int32_t z) {
    const Range& r = placement.cells;
    return uint64_t{1} << ((x - r.x0) * (r.z1 - r.z0 + 1) + (z - r.z0));
}

inline bool QueryGrid::CellOf(const Placement& placement, const btVector3& at, int32_t& x, int32_t& z) {
    return !placement.wide && CellAt(at, x, z) && placement.cells.x0 <= x && x <= placement.cells.x1 &&
           placement.cells.z0 <= z && z <= placement.cells.z1;
}

inline bool QueryGrid::HoldsOnly(uint32_t slot, const btVector3& at) const {
    if (slot >= items_.size() || !items_[slot].owner) return false;
    const Placement& placement = placements_[slot];
    int32_t x, z;
    return CellOf(placement, at, x, z) && (placement.sharedCells & CellBit(placement, x, z)) == 0;
}

inline uint32_t QueryGrid::OtherIn(uint32_t slot, const btVector3& at) const {
    if (slot >= items_.size() || !items_[slot].owner) return kNone;
    const Placement& placement = placements_[slot];
    int32_t x, z;
    return placement.link != kNone && CellOf(placement, at, x, z) &&
                   placement.sharedCells == CellBit(placement, x, z)
               ? placement.link
               : kNone;
}

inline uint32_t QueryGrid::FindChunk(int32_t chunkX, int32_t chunkZ) const {
    // Coordinates left of or above the rectangle wrap to large unsigned offsets.
    const auto dx = static_cast<uint32_t>(chunkX - dirX_), dz = static_cast<uint32_t>(chunkZ - dirZ_);
    if (dx < static_cast<uint32_t>(dirW_) && dz < static_cast<uint32_t>(dirH_))
        return directory_[static_cast<size_t>(dx) * static_cast<size_t>(dirH_) + dz];
    return FindOutlier(chunkX, chunkZ);
}

template <class Visit>
void QueryGrid::VisitCell(const Cell& cell, const float lo[3], const float hi[3], uint32_t stamp,
                          Visit& visit) {
    // The visit may not change the grid: queries do not move colliders.
    const auto meet = [&](uint32_t slot) {
        if (stamp != 0) {
            if (stamps_[slot] == stamp) return;
            stamps_[slot] = stamp;
        }
        const Item& item = items_[slot];
        if (Meets(item, lo, hi)) visit(Candidate{item.owner, slot, &targets_[slot]});
    };
    const uint32_t inlineCount = cell.count < Cell::kInline ? cell.count : Cell::kInline;
    for (uint32_t i = 0; i < inlineCount; ++i)
        meet(cell.slots[i]);
    uint32_t left = cell.count - inlineCount;
    for (uint32_t b = cell.overflow; left > 0; b = blocks_[b].next) {
        const Block& block = blocks_[b];
        const uint32_t n = left < Block::kSlots ? left : Block::kSlots;
        for (uint32_t i = 0; i < n; ++i)
            meet(block.slots[i]);
        left -= n;
    }
}

template <class Visit>
bool QueryGrid::Query(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    return Run(lo, hi, false, kNone, visit);
}

template <class Visit>
bool QueryGrid::QueryPastOwnCell(const btVector3& lo, const btVector3& hi, Visit&& visit, uint32_t other) {
    return Run(lo, hi, true, other, visit);
}

template <class Visit>
bool QueryGrid::Run(const btVector3& boxLo, const btVector3& boxHi, bool pastOwnCell, uint32_t other,
                    Visit& visit) {
    constexpr size_t kMaxWide = 64;
    constexpr int64_t kMaxQueryCells = 64; // a 10 m detection sphere still asks the grid
    const float lo[3] = {boxLo.x(), boxLo.y(), boxLo.z()}, hi[3] = {boxHi.x(), boxHi.y(), boxHi.z()};
    Range range;
    if (wide_.size() > kMaxWide || !CellsOf(lo, hi, kMaxQueryCells, range)) return false;
    const bool oneCell = range.x0 == range.x1 && range.z0 == range.z1;
    // Within one cell an object is met once; over several, stamps keep it so.
    const uint32_t stamp = oneCell ? 0 : NextStamp();
    if (!chunks_.empty() && !(pastOwnCell && oneCell))
        for (int32_t cx = range.x0 >> kChunkShift; cx <= range.x1 >> kChunkShift; ++cx)
            for (int32_t cz = range.z0 >> kChunkShift; cz <= range.z1 >> kChunkShift; ++cz) {
                const uint32_t found = FindChunk(cx, cz);
                if (found == kNone) continue;
                const Chunk& chunk = chunks_[found];
                const int32_t x0 = std::max(range.x0, cx * kChunkSide),
                              x1 = std::min(range.x1, cx * kChunkSide + kChunkSide - 1);
                const int32_t z0 = std::max(range.z0, cz * kChunkSide),
                              z1 = std::min(range.z1, cz * kChunkSide + kChunkSide - 1);
                for (int32_t x = x0; x <= x1; ++x)
                    for (int32_t z = z0; z <= z1; ++z)
                        VisitCell(chunk.cells[(x & (kChunkSide - 1)) * kChunkSide + (z & (kChunkSide - 1))],
                                  lo, hi, stamp, visit);
            }
    // The one other object of a cell passed over, then the objects kept apart (one loop: the visit is
    // inlined into as few places as can be).
    const size_t first = pastOwnCell && oneCell && other != kNone ? 0 : 1;
    for (size_t i = first; i <= wide_.size(); ++i) {
        const uint32_t slot = i == 0 ? other : wide_[i - 1];
        const Item& item = items_[slot];
        if (Meets(item, lo, hi)) visit(Candidate{item.owner, slot, &targets_[slot]});
    }
    return true;
}

} // namespace Engine
