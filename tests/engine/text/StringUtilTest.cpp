/*
 * Checks the string helpers: trimming, splitting, case, affixes, replacing and reading numbers.
 * The number parsers ignore white space around the text but otherwise need all of it to be a
 * number, and they return an empty result when it is not.
 */
#include "engine/text/StringUtil.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(StringUtil, TrimsWhiteSpace) {
    EXPECT_EQ(Trim("  a b \t\n"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");
}

TEST(StringUtil, SplitKeepsOrDropsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Split("a,,b", ',', false), (Pieces{"a", "b"}));
    EXPECT_EQ(Split(",a,", ','), (Pieces{"", "a", ""}));
    // Empty text is one empty piece, so the list is empty only when empty pieces are dropped.
    EXPECT_EQ(Split("", ','), (Pieces{""}));
    EXPECT_EQ(Split("", ',', false), Pieces{});
}

TEST(StringUtil, CaseAndAffixes) {
    // Only ASCII letters change case. The two bytes at the end are an accented letter in UTF-8 and
    // must come through untouched.
    EXPECT_EQ(ToLower("AbC-\xC3\x89"), "abc-\xC3\x89");
    EXPECT_EQ(ToUpper("abC-\xC3\xA9"), "ABC-\xC3\xA9");
    EXPECT_TRUE(StartsWith("Player_01", "Player"));
    EXPECT_FALSE(StartsWith("Pl", "Player"));
    EXPECT_TRUE(EndsWith("Coins.asset.json", ".json"));
    EXPECT_FALSE(EndsWith("json", ".json"));
}

TEST(StringUtil, ReplaceAll) {
    EXPECT_EQ(ReplaceAll("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from the left and don't overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // An empty search text would match everywhere, so it replaces nothing.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "abc", ""), "");
}

TEST(StringUtil, ParseIntegers) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    // The smallest value has a magnitude one above INT_MAX, so reading the digits as a positive
    // int first would overflow.
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    for (std::string_view text : {"", " ", "2147483648", "4x", "+-1", "1 2", "0x10", "1.0", "+"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
}

TEST(StringUtil, ParseFloatingPointInTheInvariantCulture) {
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble(" -2.5e3 "), -2500.0);
    EXPECT_EQ(ParseDouble("+.5"), 0.5);
    EXPECT_EQ(ParseDouble("1,000.5"), 1000.5); // group separators, as .NET allows
    EXPECT_EQ(ParseDouble("1E-05"), 1e-5);
    EXPECT_EQ(ParseDouble("1e-310"), 1e-310);
    EXPECT_EQ(ParseDouble("Infinity"), INFINITY);
    EXPECT_EQ(ParseDouble("-infinity"), -INFINITY);
    EXPECT_TRUE(std::isnan(ParseDouble("NaN").value()));
    EXPECT_TRUE(std::isnan(ParseDouble("nan").value()));
    // A number too large for the type becomes infinity and is not an error, unlike in the integer
    // parsers.
    EXPECT_EQ(ParseDouble("1e400"), INFINITY);
    EXPECT_EQ(ParseDouble("-1e-400"), -0.0);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("3.5e38"), INFINITY);
    // Commas are accepted only after a digit and before the decimal point. C forms such as "inf",
    // hexadecimal and the suffix f are refused.
    for (std::string_view text :
         {"", "abc", "inf", "nan(1)", "1.2.3", ",", ",5", "1e", "0x1p3", "1.5f", "1,5.0,0"}) {
        EXPECT_FALSE(ParseDouble(text)) << text;
    }
}

} // namespace
} // namespace Engine
