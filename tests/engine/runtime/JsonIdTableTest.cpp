#include "engine/runtime/internal/JsonIdTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::JsonIdTable;
using Engine::Object;

// Stand-ins for objects: the table only keeps and compares the pointers.
Object* Fake(size_t i) {
    return reinterpret_cast<Object*>(static_cast<uintptr_t>(i + 1) * 16);
}

TEST(JsonIdTableTest, EveryIdIsFoundAfterTheTableGrowsManyTimes) {
    // Ids that share long prefixes and differ only at the end, added without a reserve, so the table
    // rehashes from its smallest size while views of the first ids are still held; on the heap and in
    // an arena (where the old tables stay until the arena ends).
    std::vector<std::string> ids;
    for (size_t i = 0; i < 5000; ++i)
        ids.push_back("entity-with-a-long-shared-prefix-" + std::to_string(i));
    Engine::JsonArena arena;
    for (Engine::JsonArena* memory : {static_cast<Engine::JsonArena*>(nullptr), &arena}) {
        JsonIdTable table(memory);
        for (size_t i = 0; i < ids.size(); ++i)
            ASSERT_TRUE(table.Add(ids[i], Fake(i))) << ids[i];
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(table.Find(ids[i]), Fake(i)) << ids[i];
    }
}

TEST(JsonIdTableTest, ARepeatedIdIsRefusedAndKeepsTheFirstObject) {
    JsonIdTable table;
    table.Reserve(4);
    const std::string first = "a", again = "a"; // equal text at another address
    ASSERT_TRUE(table.Add(first, Fake(1)));
    EXPECT_FALSE(table.Add(again, Fake(2)));
    EXPECT_EQ(table.Find("a"), Fake(1));
    EXPECT_TRUE(table.Add("", Fake(3))); // an empty id is an id like any other
    EXPECT_EQ(table.Find(""), Fake(3));
}

TEST(JsonIdTableTest, UnknownIdsAreNotFound) {
    JsonIdTable table;
    EXPECT_EQ(table.Find("a"), nullptr); // never filled
    table.Add("abc", Fake(1));
    for (const char* missing : {"ab", "abcd", "ABC", ""})
        EXPECT_EQ(table.Find(missing), nullptr) << missing;
}

} // namespace
