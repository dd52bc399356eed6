/*
 * Checks a vector that holds two elements inside itself and moves to the heap when it grows beyond
 * them. Most cases store owning pointers to objects that report their own destruction, so a test
 * sees both the order of the elements and exactly what was destroyed. The last test uses long
 * strings to check growth from an argument inside the list.
 */
#include "engine/core/internal/InlineVector.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes its number to a shared list when it is destroyed, so tests see what was freed and in which order.
struct Tracked {
    static inline std::vector<int>* gone = nullptr;
    int number;
    explicit Tracked(int n) : number(n) {}
    // There is no null check: the list must be set whenever a Tracked dies, which holds only
    // between SetUp and TearDown.
    ~Tracked() { gone->push_back(number); }
};

using List = InlineVector<std::unique_ptr<Tracked>, 2>;

std::vector<int> Numbers(const List& list) {
    std::vector<int> numbers;
    for (const auto& item : list)
        numbers.push_back(item->number);
    return numbers;
}

class InlineVectorTest : public ::testing::Test {
public:
    std::vector<int> gone;
    void SetUp() override { Tracked::gone = &gone; }
    void TearDown() override { Tracked::gone = nullptr; }
};

TEST_F(InlineVectorTest, ElementsKeepTheirOrderInsideAndAfterMovingToTheHeap) {
    List list;
    EXPECT_TRUE(list.IsInline());
    for (int n = 1; n <= 2; ++n)
        list.emplace_back(new Tracked(n));
    EXPECT_TRUE(list.IsInline());
    // Remembers the object's address before the list outgrows its two inline places.
    Tracked* first = list[0].get();
    for (int n = 3; n <= 9; ++n)
        list.push_back(std::make_unique<Tracked>(n));
    EXPECT_FALSE(list.IsInline());
    EXPECT_EQ(Numbers(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(list[0].get(), first) << "growing moves the handles, not the objects";
    EXPECT_TRUE(gone.empty()) << "growing destroys nothing";
}

TEST_F(InlineVectorTest, EraseKeepsTheOrderOfTheRestAndDestroysOnlyWhatWasRemoved) {
    struct Case {
        const char* name;
        int count; // elements before the erase (2: inline, more: on the heap)
        // Indexes as a half-open range: 1 to 4 of six elements removes the numbers 2, 3 and 4.
        int from, to;
        std::vector<int> left, destroyed;
    };
    const std::vector<Case> cases = {
        {"inline, the first", 2, 0, 1, {2}, {1}},
        {"inline, both", 2, 0, 2, {}, {1, 2}},
        {"heap, a middle range", 6, 1, 4, {1, 5, 6}, {2, 3, 4}},
        {"heap, the tail", 6, 3, 6, {1, 2, 3}, {4, 5, 6}},
        {"an empty range", 4, 2, 2, {1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        gone.clear();
        {
            // The inner scope ends the list's life before the last check, so that its destructor
            // has reported the remaining elements.
            List list;
            for (int n = 1; n <= c.count; ++n)
                list.emplace_back(new Tracked(n));
            list.erase(list.begin() + c.from, list.begin() + c.to);
            EXPECT_EQ(Numbers(list), c.left) << c.name;
            EXPECT_EQ(gone, c.destroyed) << c.name;
            // Forgets the erased numbers, so that what follows comes from the list's destructor
            // alone.
            gone.clear();
        }
        EXPECT_EQ(gone, c.left) << c.name << ": the rest goes with the list, front to back";
    }
}

TEST_F(InlineVectorTest, ReserveAndAnArgumentThatLivesInTheListItself) {
    InlineVector<std::string, 2> words;
    // One element fits in the two inline places, so reserving it must not move the list to the
    // heap.
    words.reserve(1);
    EXPECT_TRUE(words.IsInline());
    words.emplace_back(40, 'a'); // too long for a short-string buffer: a moved-from copy would be empty
    words.emplace_back(words[0]);
    words.emplace_back(words[0]); // the list grows while its own element is the argument
    EXPECT_EQ(words.size(), 3u);
    for (const std::string& word : words)
        EXPECT_EQ(word, std::string(40, 'a'));
    // A second growth, this time by request; the strings must survive it as well.
    words.reserve(100);
    EXPECT_GE(words.capacity(), 100u);
    EXPECT_EQ(words[2], std::string(40, 'a'));
    words.clear();
    EXPECT_TRUE(words.empty());
}

} // namespace
