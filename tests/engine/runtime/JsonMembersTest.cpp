#include "engine/runtime/internal/ContentJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

using Engine::ContentJson;

// The members of a content object behave like those of a tree map: the same operations, in any order,
// leave the same members, walked in the same order, with the same answers on the way.
TEST(JsonMembersTest, ChangesAndLookupsMatchATreeMap) {
    Engine::JsonArena arena;
    std::mt19937 random(15);
    ContentJson members = ContentJson::object();
    nlohmann::json expected = nlohmann::json::object();
    const auto name = [&random] {
        // Short names that often repeat and prefix each other, and long ones that need memory.
        const int n = static_cast<int>(random() % 40);
        return n < 30 ? std::string(static_cast<size_t>(n % 5), 'a') + std::to_string(n)
                      : "a name long enough to need memory of its own " + std::to_string(n);
    };
    for (int step = 0; step < 2000; ++step) {
        const std::string text = name();
        const char* key = text.c_str();
        switch (random() % 5) {
        case 0:
        case 1:
            members[key] = step;
            expected[key] = step;
            break;
        case 2:
            EXPECT_EQ(members.erase(key), expected.erase(key));
            break;
        case 3: {
            const auto it = members.find(key);
            ASSERT_EQ(it == members.end(), !expected.contains(key)) << key;
            if (it != members.end()) {
                EXPECT_EQ(*it, expected[key].get<int>());
                members.erase(it);
                expected.erase(key);
            }
            break;
        }
        default:
            EXPECT_EQ(members.contains(key), expected.contains(key));
            EXPECT_EQ(members.count(key), expected.count(key));
            if (expected.contains(key)) {
                EXPECT_EQ(members.at(key), expected.at(key).get<int>());
            } else {
                EXPECT_THROW((void)members.at(key), ContentJson::out_of_range);
            }
        }
        ASSERT_EQ(Engine::DumpText(members), expected.dump()) << "after step " << step;
    }
    EXPECT_GT(members.size(), 10u);
    // Copies and comparisons see the members, not their history.
    const ContentJson copy = members;
    EXPECT_EQ(copy, members);
    EXPECT_EQ(ContentJson::parse(expected.dump()), members);
}

} // namespace
