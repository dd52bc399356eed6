/*
 * Keeps the objects filed by the grid cells their bounds cover, and holds the bookkeeping that
 * lets short queries skip cells. A slot indexes parallel arrays of bounds, targets, stamps and
 * placements; adding or moving writes the bounds first, then files the slot in its cells or in the
 * wide list. Each cell lives in a chunk found through the directory or, for far ones, the hash
 * table. Filing and unfiling also maintain `sharedCells` and `link`, from which HoldsOnly and
 * OtherIn answer. A slot must be unplaced before it is placed again, because unplacing works from
 * the recorded cells.
 */
#include "engine/physics/internal/QueryGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Engine {

namespace {

// CellBit gives each cell of an object one bit of the 64-bit `sharedCells`; a higher limit would
// shift past that word.
constexpr int64_t kMaxItemCells = 64;

// Callers mask off the low bits, and those of the product depend on chunkZ alone. Folding the high
// bits down brings chunkX in, so a row of chunks along x does not pile onto one entry.
size_t Hash(uint64_t key) {
    key *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(key ^ (key >> 29));
}

} // namespace

// Height plays no part here. When only the cell count is too high, `range` has been written
// although the result is false, so callers use it only on true.
bool QueryGrid::CellsOf(const float lo[3], const float hi[3], int64_t maxCells, Range& range) {
    // The comparisons are negated so that NaN, which fails them all, is turned away along with
    // infinite, far and inverted bounds. This must come before CellIndex, whose conversion to
    // int32_t needs a bounded value.
    for (int axis : {0, 2})
        if (!(std::fabs(lo[axis]) < kMaxCoordinate && std::fabs(hi[axis]) < kMaxCoordinate) ||
            !(lo[axis] <= hi[axis]))
            return false;
    range.x0 = CellIndex(lo[0]);
    range.z0 = CellIndex(lo[2]);
    range.x1 = CellIndex(hi[0]);
    range.z1 = CellIndex(hi[2]);
    // Both ends are inclusive: x from 3 to 5 covers cells 0 and 1, so 2 columns. The product needs
    // 64 bits, since each side can reach about 50 million cells.
    const int64_t cells =
        (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
    return cells <= maxCells;
}

// Going through uint32_t keeps a negative chunkZ from spreading its sign over the chunkX half:
// (-1, 2) gives 0xFFFFFFFF00000002. Rehash splits the key the same way.
uint64_t QueryGrid::Key(int32_t chunkX, int32_t chunkZ) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(chunkX)) << 32) | static_cast<uint32_t>(chunkZ);
}

// Bounds that merely touch count as meeting. Height is tested here because cells separate objects
// by x and z only.
bool QueryGrid::Meets(const Item& item, const float lo[3], const float hi[3]) {
    return item.lo[0] <= hi[0] && lo[0] <= item.hi[0] && item.lo[1] <= hi[1] && lo[1] <= item.hi[1] &&
           item.lo[2] <= hi[2] && lo[2] <= item.hi[2];
}

uint32_t QueryGrid::FindOutlier(int32_t chunkX, int32_t chunkZ) const {
    const size_t i = FindRef(Key(chunkX, chunkZ));
    return i < table_.size() ? table_[i].chunk : kNone;
}

// Linear probing. Entries are not cleared one by one, so reaching a free entry proves the key
// absent. With an empty table the mask is meaningless, but the loop condition fails before any
// read and the result, 0, equals the size.
size_t QueryGrid::FindRef(uint64_t key) const {
    const size_t mask = table_.size() - 1;
    for (size_t i = Hash(key) & mask; !table_.empty(); i = (i + 1) & mask) {
        if (table_[i].chunk == kNone) break;
        if (table_[i].key == key) return i;
    }
    return table_.size();
}

bool QueryGrid::InDirectory(int32_t chunkX, int32_t chunkZ, size_t& index) const {
    const auto dx = static_cast<uint32_t>(chunkX - dirX_), dz = static_cast<uint32_t>(chunkZ - dirZ_);
    if (dx >= static_cast<uint32_t>(dirW_) || dz >= static_cast<uint32_t>(dirH_)) return false;
    // With dirH_ = 10, offsets (2, 3) give entry 23. `index` is left unset when the answer is
    // false.
    index = static_cast<size_t>(dx) * static_cast<size_t>(dirH_) + dz;
    return true;
}

uint32_t QueryGrid::NewChunk() {
    if (freeChunks_.empty()) {
        chunks_.emplace_back();
        return static_cast<uint32_t>(chunks_.size() - 1);
    }
    // A recycled chunk needs no clearing: it was given up only once its count reached 0, so its
    // cells are empty.
    const uint32_t chunk = freeChunks_.back();
    freeChunks_.pop_back();
    return chunk;
}

// Tries the directory, then the table, then widening the directory, and only then adds a table
// entry. Directory chunks are not counted and stay once made; table chunks count one for each slot
// in each cell.
uint32_t QueryGrid::Hold(int32_t chunkX, int32_t chunkZ) {
    size_t index;
    if (InDirectory(chunkX, chunkZ, index)) {
        if (directory_[index] == kNone) directory_[index] = NewChunk();
        return directory_[index];
    }
    const uint64_t key = Key(chunkX, chunkZ);
    if (const size_t i = FindRef(key); i < table_.size()) {
        ++table_[i].count;
        return table_[i].chunk;
    }
    // This recurses once at most, as a directory that grew now covers the chunk.
    if (GrowDirectory(chunkX, chunkZ)) return Hold(chunkX, chunkZ);
    // At most half full, so that probes stay short and always end.
    if ((usedRefs_ + 1) * 2 > table_.size()) {
        // Starts at 1 for the entry about to be added. A table of 64 with 32 used entries is
        // rebuilt; if 10 of them are live, live = 11 asks for 44 and the size stays 64, the
        // emptied ones merely being swept out.
        size_t live = 1;
        for (const ChunkRef& ref : table_)
            live += ref.chunk != kNone && ref.count > 0;
        size_t capacity = 64;
        while (capacity < live * 4)
            capacity *= 2;
        Rehash(capacity);
    }
    // Taken after the rebuild, so that a chunk it just freed can be reused.
    const uint32_t chunk = NewChunk();
    const size_t mask = table_.size() - 1;
    size_t i = Hash(key) & mask;
    while (table_[i].chunk != kNone)
        i = (i + 1) & mask;
    table_[i] = ChunkRef{key, chunk, 1};
    ++usedRefs_;
    return chunk;
}

// Must answer an earlier Hold for the same chunk: FindRef has to succeed here, as its not-found
// result is past the table's end. A chunk that has since moved into the directory needs no count.
uint32_t QueryGrid::Release(int32_t chunkX, int32_t chunkZ) {
    if (size_t index; InDirectory(chunkX, chunkZ, index)) return directory_[index];
    ChunkRef& ref = table_[FindRef(Key(chunkX, chunkZ))];
    --ref.count;
    return ref.chunk;
}

bool QueryGrid::GrowDirectory(int32_t chunkX, int32_t chunkZ) {
    // 4 bytes of directory for each of its entries against 2 KiB for each chunk made: a directory of up
    // to 16 entries a chunk (or of 16 KiB) costs little beside them.
    constexpr int64_t kMinEntries = 4096;
    constexpr int64_t kEntriesPerChunk = 16;
    // The chunk about to be made is included. Up to 256 chunks the limit stays 4096 entries; 301
    // chunks allow 4816.
    const int64_t made = static_cast<int64_t>(chunks_.size() - freeChunks_.size()) + 1;
    const int64_t limit = std::max(kMinEntries, kEntriesPerChunk * made);
    int64_t x0 = chunkX, x1 = chunkX, z0 = chunkZ, z1 = chunkZ;
    if (dirW_ > 0) {
        x0 = std::min<int64_t>(x0, dirX_);
        x1 = std::max<int64_t>(x1, int64_t{dirX_} + dirW_ - 1);
        z0 = std::min<int64_t>(z0, dirZ_);
        z1 = std::max<int64_t>(z1, int64_t{dirZ_} + dirH_ - 1);
    }
    // A 10 x 10 directory at the origin asked for chunk (1000, 0) would need 1001 x 10 = 10010
    // entries, so with few chunks it declines and the chunk goes to the table.
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > limit) return false;
    // Room on the sides it grew towards, so that a spreading crowd rebuilds it seldom.
    if (dirW_ > 0) {
        // A directory 10 wide from 0 that must take in chunk 10 is stretched to 15, which makes it
        // 16 wide. If the padding breaks the limit, the exact rectangle is used.
        const int64_t px0 = x0 < dirX_ ? x0 - dirW_ / 2 : x0, px1 = x1 >= dirX_ + dirW_ ? x1 + dirW_ / 2 : x1;
        const int64_t pz0 = z0 < dirZ_ ? z0 - dirH_ / 2 : z0, pz1 = z1 >= dirZ_ + dirH_ ? z1 + dirH_ / 2 : z1;
        if ((px1 - px0 + 1) * (pz1 - pz0 + 1) <= limit) {
            x0 = px0;
            x1 = px1;
            z0 = pz0;
            z1 = pz1;
        }
    }
    std::vector<uint32_t> old = std::exchange(
        directory_, std::vector<uint32_t>(static_cast<size_t>((x1 - x0 + 1) * (z1 - z0 + 1)), kNone));
    const int32_t oldX = dirX_, oldZ = dirZ_, oldW = dirW_, oldH = dirH_;
    dirX_ = static_cast<int32_t>(x0);
    dirZ_ = static_cast<int32_t>(z0);
    dirW_ = static_cast<int32_t>(x1 - x0 + 1);
    dirH_ = static_cast<int32_t>(z1 - z0 + 1);
    // The old rows, each at its place in the wider rectangle.
    for (int32_t x = 0; x < oldW; ++x)
        std::copy_n(old.begin() + static_cast<ptrdiff_t>(x) * oldH, oldH,
                    directory_.begin() + (static_cast<ptrdiff_t>(oldX + x - dirX_) * dirH_ + (oldZ - dirZ_)));
    // Runs after the new rectangle is set, since Rehash asks InDirectory which entries to move;
    // skipping it would leave chunks in the table that lookups no longer search there.
    if (!table_.empty()) Rehash(table_.size());
    return true;
}

// `capacity` must be a power of two, for the mask, and exceed the entries kept, so that probes
// find a free one.
void QueryGrid::Rehash(size_t capacity) {
    // Chunks that emptied out are dropped here; their cells are all empty and hold no blocks. Those the
    // directory covers now move into it.
    std::vector<ChunkRef> old = std::exchange(table_, std::vector<ChunkRef>(capacity));
    usedRefs_ = 0;
    const size_t mask = capacity - 1;
    for (const ChunkRef& ref : old) {
        if (ref.chunk == kNone) continue;
        if (ref.count == 0) {
            freeChunks_.push_back(ref.chunk);
            continue;
        }
        if (size_t index;
            InDirectory(static_cast<int32_t>(ref.key >> 32), static_cast<int32_t>(ref.key), index)) {
            // The count is dropped with the entry, so this chunk is no longer freed when it
            // empties.
            directory_[index] = ref.chunk;
            continue;
        }
        size_t i = Hash(ref.key) & mask;
        while (table_[i].chunk != kNone)
            i = (i + 1) & mask;
        table_[i] = ref;
        ++usedRefs_;
    }
}

void QueryGrid::Prefetch(const btVector3& at) {
    int32_t x, z;
    if (!CellAt(at, x, z)) return;
    // Shift and mask also hold for negative cells: cell (-1, 9) is in chunk (-1, 1) at local (7,
    // 1), index 57.
    const uint32_t chunk = FindChunk(x >> kChunkShift, z >> kChunkShift);
    if (chunk != kNone)
        __builtin_prefetch(
            &chunks_[chunk].cells[(x & (kChunkSide - 1)) * kChunkSide + (z & (kChunkSide - 1))]);
}

bool QueryGrid::Middle(uint32_t slot, btVector3& at) const {
    // A null owner marks a free slot, so an object added with one would be reported as absent.
    if (slot >= items_.size() || !items_[slot].owner) return false;
    const Item& item = items_[slot];
    at.setValue((item.lo[0] + item.hi[0]) * 0.5f, (item.lo[1] + item.hi[1]) * 0.5f,
                (item.lo[2] + item.hi[2]) * 0.5f);
    return true;
}

uint32_t QueryGrid::NextStamp() {
    if (++stamp_ == 0) {
        // Wrapped: no item may keep a stamp a later query could reuse.
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        // Restarts at 1 because VisitCell takes stamp 0 to mean that no duplicate check is needed.
        stamp_ = 1;
    }
    return stamp_;
}

// Index 14 is 8 past the inline six, so it lies one block further on, at slot 1. The reference is
// good only until blocks_ grows.
uint32_t& QueryGrid::SlotAt(Cell& cell, uint32_t i) {
    if (i < Cell::kInline) return cell.slots[i];
    i -= Cell::kInline;
    uint32_t b = cell.overflow;
    for (; i >= Block::kSlots; i -= Block::kSlots)
        b = blocks_[b].next;
    return blocks_[b].slots[i];
}

// The object's `cells` must already be set, as CellBit measures from them. A block is added when
// the count is 6, 13, 20 and so on, and is linked before SlotAt walks to it.
void QueryGrid::Push(Cell& cell, uint32_t slot, int32_t x, int32_t z) {
    const uint32_t i = cell.count;
    if (i >= Cell::kInline && (i - Cell::kInline) % Block::kSlots == 0) {
        // A new block at the end of the chain.
        uint32_t block;
        if (freeBlock_ != kNone) {
            block = freeBlock_;
            freeBlock_ = blocks_[block].next;
        } else {
            block = static_cast<uint32_t>(blocks_.size());
            blocks_.emplace_back();
        }
        // A recycled block still points into the free chain.
        blocks_[block].next = kNone;
        if (i == Cell::kInline) {
            cell.overflow = block;
        } else {
            uint32_t last = cell.overflow;
            while (blocks_[last].next != kNone)
                last = blocks_[last].next;
            blocks_[last].next = block;
        }
    }
    ++cell.count;
    SlotAt(cell, i) = slot;
    // Whoever is in the cell now shares it. Two in it are each other's one other where it is all they
    // share; with a third, nobody's one other is in it.
    if (cell.count == 2) {
        // The first object was alone until now, so its bit is set here too; Pair reads the bits
        // and must follow.
        Placement& first = placements_[cell.slots[0]];
        first.sharedCells |= CellBit(first, x, z);
        placements_[slot].sharedCells |= CellBit(placements_[slot], x, z);
        Pair(cell.slots[0], slot);
        Pair(slot, cell.slots[0]);
    } else if (cell.count >= 3) {
        placements_[slot].sharedCells |= CellBit(placements_[slot], x, z);
        placements_[slot].link = kNone;
        // From the fourth object on, the earlier ones have no link left to clear.
        if (cell.count == 3) placements_[cell.slots[0]].link = placements_[cell.slots[1]].link = kNone;
    }
}

void QueryGrid::Pair(uint32_t slot, uint32_t other) {
    // 0100 & 0011 is 0, one bit; 0110 & 0101 is 0100, more than one. No bits at all would also
    // pass, so callers set the cell's bit first.
    Placement& placement = placements_[slot];
    // Exactly one bit: the cell just paired is the only one it shares.
    placement.link = (placement.sharedCells & (placement.sharedCells - 1)) == 0 ? other : kNone;
}

// The slot must be in the cell, or the search runs past its end. Order within a cell is not kept.
void QueryGrid::Erase(Cell& cell, uint32_t slot, int32_t x, int32_t z) {
    // The last slot takes the place of the one leaving.
    uint32_t at = 0;
    while (SlotAt(cell, at) != slot)
        ++at;
    const uint32_t last = cell.count - 1;
    SlotAt(cell, at) = SlotAt(cell, last);
    cell.count = last;
    placements_[slot].sharedCells &= ~CellBit(placements_[slot], x, z);
    placements_[slot].link = kNone; // it leaves all its cells (Unplace), and is paired again where it goes
    if (last == 1) { // the one left has the cell to itself; its one other elsewhere is not known here
        Placement& left = placements_[cell.slots[0]];
        left.sharedCells &= ~CellBit(left, x, z);
        left.link = kNone;
    } else if (last == 2) {
        Pair(cell.slots[0], cell.slots[1]);
        Pair(cell.slots[1], cell.slots[0]);
    }
    // A block empties when the count falls to 6, 13 and so on; below 6 there is none to free.
    if (last < Cell::kInline || (last - Cell::kInline) % Block::kSlots != 0) return;
    // The last block is empty now: back to the free chain.
    uint32_t* link = &cell.overflow;
    while (blocks_[*link].next != kNone)
        link = &blocks_[*link].next;
    blocks_[*link].next = freeBlock_;
    freeBlock_ = *link;
    *link = kNone;
}

uint32_t QueryGrid::Add(btCollisionObject* object, const void* owner, bool trigger, const btVector3& lo,
                        const btVector3& hi) {
    uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(items_.size());
        items_.emplace_back();
        targets_.emplace_back();
        stamps_.push_back(0);
        placements_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        // Clears the previous object's records. Its old stamp may stay, since each query over
        // several cells takes a new one.
        placements_[slot] = Placement{};
    }
    Item& item = items_[slot];
    item.owner = owner;
    targets_[slot] = Target{object, trigger};
    for (int axis = 0; axis < 3; ++axis) {
        item.lo[axis] = lo[axis];
        item.hi[axis] = hi[axis];
    }
    Place(slot);
    return slot;
}

void QueryGrid::Move(uint32_t slot, const btVector3& lo, const btVector3& hi) {
    Item& item = items_[slot];
    for (int axis = 0; axis < 3; ++axis) {
        item.lo[axis] = lo[axis];
        item.hi[axis] = hi[axis];
    }
    const Placement& placement = placements_[slot];
    Range range;
    const bool wide = !CellsOf(item.lo, item.hi, kMaxItemCells, range);
    // Most small moves end here: x from 1 to 2 shifting to 1.5 to 2.5 stays in cell 0, so only the
    // bounds change. `range` is not compared for wide objects, where it may be unset.
    if (wide == placement.wide && (wide || range == placement.cells)) return;
    Unplace(slot);
    Place(slot);
}

// The slot number is handed out again by a later Add, so holders must forget it.
void QueryGrid::Remove(uint32_t slot) {
    Unplace(slot);
    items_[slot].owner = nullptr;
    targets_[slot] = Target{};
    freeSlots_.push_back(slot);
}

void QueryGrid::Place(uint32_t slot) {
    Placement& placement = placements_[slot];
    Range range;
    placement.wide = !CellsOf(items_[slot].lo, items_[slot].hi, kMaxItemCells, range);
    if (placement.wide) {
        placement.cells = Range{};
        // Remembering the index lets Unplace remove the object without searching the list.
        placement.link = static_cast<uint32_t>(wide_.size());
        wide_.push_back(slot);
        return;
    }
    // Set before any Push, which derives the object's bits from it.
    placement.cells = range;
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            // Hold may move chunks: the chunk is found again for every cell.
            const uint32_t chunk = Hold(x >> kChunkShift, z >> kChunkShift);
            Push(chunks_[chunk].cells[(x & (kChunkSide - 1)) * kChunkSide + (z & (kChunkSide - 1))], slot, x,
                 z);
        }
}

void QueryGrid::Unplace(uint32_t slot) {
    Placement& placement = placements_[slot];
    if (placement.wide) {
        // The last wide object fills the gap and learns its new index. If that is this very
        // object, its link is rewritten and then cleared below.
        const uint32_t last = wide_.back();
        wide_[placement.link] = last;
        placements_[last].link = placement.link;
        wide_.pop_back();
        placement.wide = false;
        placement.link = kNone;
        return;
    }
    const Range range = placement.cells;
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            const uint32_t chunk = Release(x >> kChunkShift, z >> kChunkShift);
            Erase(chunks_[chunk].cells[(x & (kChunkSide - 1)) * kChunkSide + (z & (kChunkSide - 1))], slot, x,
                  z);
        }
    // Cleared only after the loop, because each Erase still needs the range to find its bit. By
    // then every bit of `sharedCells` is off, ready for the next Place.
    placement.cells = Range{};
}

} // namespace Engine
