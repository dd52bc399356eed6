/*
 * Draws from RandomStack and checks that it hands out its whole source once per cycle in random
 * order, avoiding equal neighbours where the source allows it. Sorting the draws of a cycle
 * removes the order, so only the contents are compared.
 */
#include "spawning/utilities/RandomStack.h"

#include "support/RuntimeFixture.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Brindle::Utilities {
namespace {

using RandomStackTest = Engine::Testing::RuntimeFixture;

TEST_F(RandomStackTest, EveryItemOncePerCycleAndNeverTwiceInARow) {
    RandomStack<std::string> stack(std::vector<std::string>{"A", "B", "C"});
    // Kept outside the cycle loop so that the last draw of one cycle is also compared with the
    // first draw of the next, where a reshuffle could repeat it.
    std::string last;
    for (int cycle = 0; cycle < 200; ++cycle) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 3; ++i) {
            const auto item = stack.Get();
            ASSERT_TRUE(item);
            EXPECT_NE(*item, last) << "cycle " << cycle;
            last = *item;
            drawn.push_back(*item);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "C"})) << "cycle " << cycle;
    }
}

TEST_F(RandomStackTest, EdgeSources) {
    RandomStack<int> empty(std::vector<int>{});
    EXPECT_FALSE(empty.Get());

    const std::array<int, 1> one{7};
    RandomStack<int> single(one);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(single.Get(), 7);

    // Repeats in the source: every draw still ends, and each cycle yields the whole source.
    RandomStack<int> repeats(std::vector<int>{1, 1, 1, 2});
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::vector<int> drawn;
        for (int i = 0; i < 4; ++i)
            drawn.push_back(repeats.Get().value());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 2}));
    }
    RandomStack<int> same(std::vector<int>{3, 3});
    EXPECT_EQ(same.Get(), 3);
    EXPECT_EQ(same.Get(), 3);
}

} // namespace
} // namespace Brindle::Utilities
