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

TEST_F(ComponentHeapTest, BlocksOfEverySizeAreAlignedDistinctAndWholeUntilFreed) {
    const std::vector<std::size_t> sizes = {1, 15, 16, 17, 112, 1023, 1024, 1025, 4096};
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    std::set<unsigned char*> seen;
    for (int round = 0; round < 200; ++round)
        for (std::size_t size : sizes) {
            auto* block = static_cast<unsigned char*>(ComponentHeap::Allocate(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << size;
            EXPECT_TRUE(seen.insert(block).second) << "a block handed out twice";
            std::memset(block, static_cast<int>(size & 0xFF), size);
            blocks.emplace_back(block, size);
        }
    for (const auto& [block, size] : blocks)
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ(block[i], static_cast<unsigned char>(size & 0xFF))
                << "blocks overlap (size " << size << ")";
    for (const auto& [block, size] : blocks)
        ComponentHeap::Free(block, size);
}

TEST_F(ComponentHeapTest, ComponentsOfAnySizeAndAlignmentLiveAndGo) {
    Entity* e = Entity::Create("E");
    auto* small = e->AddComponent<Sized<8>>();
    auto* large = e->AddComponent<Sized<3000>>();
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
