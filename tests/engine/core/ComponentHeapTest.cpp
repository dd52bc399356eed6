/*
 * Checks the allocator behind components and entities, first directly and then through real
 * components. The direct test fills many blocks with known bytes and reads them back to find
 * overlaps, then frees them and repeats. The other adds and destroys components of unusual size
 * and alignment, stepping frames so that destroyed memory can be released and used again.
 */
#include "engine/core/internal/ComponentHeap.h"

#include "RuntimeFixture.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// A component of chosen size and alignment. The constructor fills the payload, so a test can tell
// from its bytes that the object was built in its block.
template <std::size_t Bytes, std::size_t Alignment = alignof(std::max_align_t)>
class Sized : public Component {
public:
    alignas(Alignment) unsigned char payload[Bytes];
    Sized() { std::memset(payload, 0xA5, sizeof payload); }
};

template <class T>
bool Aligned(const T* object) {
    return reinterpret_cast<std::uintptr_t>(object) % alignof(T) == 0;
}

class ComponentHeapTest : public RuntimeFixture {};

TEST_F(ComponentHeapTest, BlocksOfEverySizeAndPoolAreAlignedDistinctAndWholeUntilFreed) {
    using Pool = ComponentHeap::Pool;
    const std::vector<std::size_t> sizes = {1, 15, 16, 17, 112, 1023, 1024, 1025, 4096};
    struct Block {
        unsigned char* bytes;
        std::size_t size;
        Pool pool;
        unsigned char fill;
    };
    for (int cycle = 0; cycle < 2; ++cycle) { // the second cycle takes blocks freed by the first
        std::vector<Block> blocks;
        std::set<unsigned char*> seen;
        // 200 rounds of 9 sizes in 2 pools keep 3600 blocks alive at once.
        for (int round = 0; round < 200; ++round)
            for (std::size_t size : sizes)
                for (Pool pool : {Pool::Components, Pool::Entities}) {
                    auto* bytes = static_cast<unsigned char*>(ComponentHeap::Allocate(size, pool));
                    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u) << size;
                    EXPECT_TRUE(seen.insert(bytes).second) << "a block handed out twice";
                    // The fill depends on size and pool: 17 bytes get 17 in Components and 18 in
                    // Entities, while 1025 in Entities gives 1026 & 0xFF = 2.
                    const auto fill = static_cast<unsigned char>((size + (pool == Pool::Entities)) & 0xFF);
                    std::memset(bytes, fill, size);
                    blocks.push_back({bytes, size, pool, fill});
                }
        for (const Block& block : blocks)
            for (std::size_t i = 0; i < block.size; ++i)
                ASSERT_EQ(block.bytes[i], block.fill) << "blocks overlap (size " << block.size << ")";
        // Free is told the same size and pool that the block was allocated with.
        for (const Block& block : blocks)
            ComponentHeap::Free(block.bytes, block.size, block.pool);
    }
}

TEST_F(ComponentHeapTest, ComponentsOfAnySizeAndAlignmentLiveAndGo) {
    Entity* e = Entity::Create("E");
    auto* small = e->AddComponent<Sized<8>>();
    auto* large = e->AddComponent<Sized<3000>>();
    // An alignment of 64 is stricter than the 16 that the test above asks of a plain block.
    auto* wide = e->AddComponent<Sized<40, 64>>();
    EXPECT_TRUE(Aligned(small) && Aligned(large) && Aligned(wide));
    EXPECT_EQ(large->payload[2999], 0xA5);
    EXPECT_EQ(wide->payload[0], 0xA5);
    Step();
    runtime().DestroyImmediate(large);
    Step();
    auto* again = e->AddComponent<Sized<3000>>();
    EXPECT_EQ(again->payload[0], 0xA5);
    runtime().DestroyImmediate(e);
    Step();
}

} // namespace
