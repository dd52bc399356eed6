#include "engine/runtime/internal/StrictJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Engine::ContentJson;
using Engine::JsonProblem;

// An object of `count` members named m0, m1, ... whose values are their numbers.
std::string Members(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + ("\"m" + std::to_string(i) + "\": ") + std::to_string(i);
    return text;
}

// Every problem of a text, in the order reported, as "path: message", each cut to the length of the
// one expected in its place.
std::vector<std::string> Problems(const std::string& text, const std::vector<std::string>& expected) {
    Engine::JsonArena arena;
    ContentJson document;
    std::vector<JsonProblem> problems;
    EXPECT_FALSE(Engine::ParseStrictJson(text, document, problems)) << text;
    std::vector<std::string> found;
    for (const JsonProblem& problem : problems) {
        const std::string line = problem.path + ": " + problem.message;
        found.push_back(found.size() < expected.size() ? line.substr(0, expected[found.size()].size())
                                                       : line);
    }
    return found;
}

const std::string kTwice = "' appears twice in one object (the";

TEST(StrictJsonTest, RepeatedMembersAreReportedWhereAndWhenTheyAreRead) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {R"({"b": 1, "a": 2, "b": 3, "b": 4})",
         {"$.b: the member 'b" + kTwice, "$.b: the member 'b" + kTwice}},
        // Objects too large to scan for a repeated name, repeated early and late.
        {"{" + Members(40) + R"(, "m3": 0, "m39": 0})",
         {"$.m3: the member 'm3" + kTwice, "$.m39: the member 'm39" + kTwice}},
        {"{" + Members(15) + R"(, "m14": 0, "m15": 0, "m0": 0})",
         {"$.m14: the member 'm14" + kTwice, "$.m0: the member 'm0" + kTwice}},
        // Outer and inner repeats come in reading order, each with its own path.
        {R"({"a": 1, "a": {"x": [1, {"y": 1, "y": 2}], "x": 0}, "c": [{"k": 1, "k": 1}]})",
         {"$.a: the member 'a" + kTwice, "$.a.x[1].y: the member 'y" + kTwice,
          "$.a.x: the member 'x" + kTwice, "$.c[0].k: the member 'k" + kTwice}},
        {R"({"big": {)" + Members(30) + R"(, "inner": {"m1": 1, "m1": 2}, "m29": 1}})",
         {"$.big.inner.m1: the member 'm1" + kTwice, "$.big.m29: the member 'm29" + kTwice}},
        // A repeat before the text breaks off is still reported, then the break.
        {R"({"a": 1, "a": 2, "b": [1, 2)",
         {"$.a: the member 'a" + kTwice, "$: invalid JSON: parse error at line "}},
        {R"({"a": [1, 2, 1e999]})", {"$.a[2]: the number 1e999 is out of range (beyond "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Problems(c.text, c.problems), c.problems) << c.text;
}

// The document holds every value of the text, its members walked in name order.
TEST(StrictJsonTest, ADocumentHoldsTheTextWithMembersInNameOrder) {
    const std::string texts[] = {
        R"({"zeta": 1, "alpha": [3, 2, {"b": null, "a": true, "": "empty"}], "mid": {"ab": 1, "a": 2, "abc": 3}})",
        "{" + Members(100) + R"(, "nested": [{)" + Members(20) + "}, [], {}, [[1], [2, 3]]]}",
        R"([{"é": 1, "e": 2, "E": 3, "~": 4, " ": 5}, "text long enough to need memory of its own", -1.5, 18446744073709551615])",
        "{}",
        "7",
    };
    for (const std::string& text : texts) {
        Engine::JsonArena arena;
        ContentJson document;
        std::vector<JsonProblem> problems;
        ASSERT_TRUE(Engine::ParseStrictJson(text, document, problems)) << text;
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(Engine::DumpText(document), nlohmann::json::parse(text).dump()) << text;
    }
}

} // namespace
