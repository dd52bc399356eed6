#include "engine/runtime/internal/JsonBlockPool.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using Engine::JsonBlockPool;

constexpr size_t kSmall = size_t{64} << 10;
constexpr size_t kLarge = size_t{1} << 20;

TEST(JsonBlockPoolTest, KeptBlocksAreTakenBackBestFitFirst) {
    JsonBlockPool pool;
    JsonBlockPool::Block small = pool.Take(100, kSmall);
    JsonBlockPool::Block large = pool.Take(100, kLarge);
    const std::byte* smallAt = small.memory.get();
    const std::byte* largeAt = large.memory.get();
    pool.Give(std::move(large));
    pool.Give(std::move(small));
    EXPECT_EQ(pool.keptBytes(), kSmall + kLarge);

    // The smallest kept block that holds what is wanted...
    JsonBlockPool::Block first = pool.Take(100, kSmall);
    EXPECT_EQ(first.memory.get(), smallAt);
    // ...else the largest that holds the minimum...
    JsonBlockPool::Block second = pool.Take(100, 4 * kLarge);
    EXPECT_EQ(second.memory.get(), largeAt);
    EXPECT_EQ(second.size, kLarge);
    EXPECT_EQ(pool.keptBytes(), 0u);
    // ...else a new block of the wanted size, never one below the minimum.
    pool.Give(std::move(first));
    JsonBlockPool::Block third = pool.Take(2 * kSmall, kSmall);
    EXPECT_NE(third.memory.get(), smallAt);
    EXPECT_EQ(third.size, 2 * kSmall);
    EXPECT_EQ(pool.keptBytes(), kSmall);
}

TEST(JsonBlockPoolTest, APoolKeepsNoMoreThanItsBound) {
    JsonBlockPool pool;
    JsonBlockPool::Block most = pool.Take(JsonBlockPool::kKeptBytes - kSmall, 0);
    JsonBlockPool::Block fits = pool.Take(kSmall, kSmall);
    JsonBlockPool::Block over = pool.Take(1, 4096);
    pool.Give(std::move(most));
    pool.Give(std::move(fits));
    EXPECT_EQ(pool.keptBytes(), JsonBlockPool::kKeptBytes);
    pool.Give(std::move(over)); // freed at once
    EXPECT_EQ(pool.keptBytes(), JsonBlockPool::kKeptBytes);
}

} // namespace
