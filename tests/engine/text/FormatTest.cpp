/*
 * Checks how values become text through Format and its relatives. Most tests are tables of one
 * format, one argument and the expected text, which ExpectAll sends through FormatList. They cover
 * the standard numeric letters, custom digit patterns, rounding, alignment and items that can't be
 * formatted. A random test sends the shortest text of floating point numbers back through the
 * parsers from StringUtil.
 */
#include "engine/text/Format.h"

#include "engine/text/StringUtil.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace Engine {
namespace {

// The format may refer only to item 0, since a row holds a single argument.
struct Case {
    std::string_view format;
    FormatArg arg;
    std::string_view expected;
};

// Passes the argument as a list of length one and names the format on failure, because the rows
// share one line of code and could not be told apart otherwise.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(FormatList(c.format, {&c.arg, 1}), c.expected) << "format " << c.format;
    }
}

constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(Format, ComposesItemsInOrder) {
    // An argument may be used more than once and in any order. P multiplies by 100, so 0.5 is
    // written as 50 %.
    EXPECT_EQ(Format("{0} has {1} coins ({2:P0}), again {0}", "Fox", 42, 0.5),
              "Fox has 42 coins (50 %), again Fox");
    EXPECT_EQ(Format("no items"), "no items");
}

// The currency rows break their strings after the bytes C2 A4, the currency sign in UTF-8. Without
// the break the compiler would read the following digit as part of the hexadecimal escape.
TEST(Format, StandardNumericFormats) {
    // The width of a negative number in X comes from the argument's type: -1 gives eight digits as
    // an int and four as an int16_t. D pads the digits without counting the sign, so -42 in D5 is
    // -00042. INT64_MIN must be exact although its magnitude doesn't fit in int64_t. E writes at
    // least three exponent digits, G at least two.
    ExpectAll({
        {"{0:F2}", 1234.5678, "1234.57"},
        {"{0:F0}", 1234.5678, "1235"},
        {"{0:F1}", -1234.5678, "-1234.6"},
        {"{0:F3}", 1, "1.000"},
        {"{0:F}", 3, "3.00"},
        {"{0:N}", 1234567.891, "1,234,567.89"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N2}", 999.999, "1,000.00"},
        {"{0:N1}", 123.0, "123.0"},
        {"{0:N}", INT64_MIN, "-9,223,372,036,854,775,808.00"},
        {"{0:P}", 0.25, "25.00 %"},
        {"{0:P1}", -0.1234, "-12.3 %"},
        {"{0:P0}", 12, "1,200 %"},
        {"{0:D}", 42, "42"},
        {"{0:D5}", 42, "00042"},
        {"{0:D5}", -42, "-00042"},
        {"{0:D3}", 12345u, "12345"},
        {"{0:D}", INT64_MIN, "-9223372036854775808"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", UINT64_MAX, "18446744073709551615"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", int16_t{-1}, "FFFF"},
        {"{0:X2}", uint8_t{10}, "0A"},
        {"{0:X}", INT64_MIN, "8000000000000000"},
        {"{0:C}", 1234.567,
         "\xC2\xA4"
         "1,234.57"},
        {"{0:C}", -1234.567,
         "(\xC2\xA4"
         "1,234.57)"},
        {"{0:C0}", 5,
         "\xC2\xA4"
         "5"},
        {"{0:E}", 1234.5678, "1.234568E+003"},
        {"{0:e2}", -0.000123, "-1.23e-004"},
        {"{0:E0}", 12345, "1E+004"},
        {"{0:E}", 0.0, "0.000000E+000"},
        {"{0:G}", 12345.6789, "12345.6789"},
        {"{0:G3}", 12345.6789, "1.23E+04"},
        {"{0:g2}", 0.000012345, "1.2e-05"},
        {"{0:G5}", 123, "123"},
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:G17}", 0.1, "0.10000000000000001"},
        {"{0:R}", 0.1, "0.1"},
    });
}

TEST(Format, RoundsHalfAwayFromZeroOnTheExactBinaryValue) {
    // Rounding looks at the value the binary number really has, not at its short decimal text.
    // 0.125 is a true half and goes up to 0.13, while 1.005 lies just below a half and goes down
    // to 1.00. A carry may add a digit: 9.96 becomes 10.0.
    ExpectAll({
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", 3.5, "4"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F0}", 0.49, "0"},
        {"{0:F0}", 2.5f, "3"},
        {"{0:F2}", 0.125, "0.13"}, // exact in binary: a true half
        {"{0:F2}", 0.375, "0.38"},
        {"{0:F2}", 0.125f, "0.13"},
        {"{0:F2}", 1.005, "1.00"}, // 1.00499999999999989...
        {"{0:F2}", 2.675, "2.67"}, // 2.67499999999999982...
        {"{0:F1}", 1.45, "1.4"},   // 1.44999999999999995...
        {"{0:F1}", 1.55, "1.6"},   // 1.55000000000000004...
        {"{0:F1}", 9.96, "10.0"},
        {"{0:N0}", 1234.5, "1,235"},
        {"{0:P0}", 0.125, "13 %"},
        {"{0:F2}", -0.001, "-0.00"}, // a negative value keeps its sign when it rounds to zero
        {"{0:F2}", 0.1f, "0.10"},
    });
}

TEST(Format, DefaultFloatingPointTextIsTheShortestRoundTrip) {
    // Large values change to an exponent depending on type and digits. 1e7f takes one, but 1234567
    // as a float does not. For doubles 1e14 is written out and 1e15 is not, yet 9007199254740992
    // is, with its sixteen significant digits. On the small side 0.0001 stays plain and 1.5e-5
    // does not.
    ExpectAll({
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e20f, "1E+20"},
        {"{0}", 1.0f / 3, "0.33333334"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", std::numeric_limits<float>::max(), "3.4028235E+38"},
        {"{0}", 1.5e-5, "1.5E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0}", 1.0 / 3, "0.3333333333333333"},
        {"{0}", 100.0, "100"},
        {"{0}", -60.0, "-60"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 9007199254740992.0, "9007199254740992"},
        {"{0}", 123456789012345678.0, "1.2345678901234568E+17"},
        {"{0}", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {"{0}", 5e-324, "5E-324"},
        {"{0}", 0.0, "0"},
        {"{0}", -0.0, "-0"},
        {"{0}", std::nan(""), "NaN"},
        {"{0}", Inf, "Infinity"},
        {"{0}", -Inf, "-Infinity"},
        {"{0:F2}", -Inf, "-Infinity"}, // non-finite values ignore the format
    });
}

TEST(Format, ShortestTextParsesBackToTheSameBits) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike random values from a range, reach very large and very small
        // exponents and both signs.
        const uint64_t bits = random();
        const double d = std::bit_cast<double>(bits);
        const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaN are skipped. The text "NaN" could not bring back the particular bits
        // of a NaN.
        if (std::isfinite(d)) {
            // Comparing bits also tells -0 from 0, which compare equal as numbers.
            ASSERT_EQ(std::bit_cast<uint64_t>(ParseDouble(ToString(d)).value()), bits) << ToString(d);
        }
        if (std::isfinite(f)) {
            ASSERT_EQ(std::bit_cast<uint32_t>(ParseFloat(ToString(f)).value()), static_cast<uint32_t>(bits))
                << ToString(f);
        }
    }
}

TEST(Format, CustomNumericFormats) {
    // A 0 forces a digit and a # writes one only if it is needed, so zero under "#" is empty.
    // Sections split by semicolons serve positive, negative and zero values, and the negative
    // section leaves out the minus sign: -5 becomes (5). Percent multiplies by 100 and the per
    // mille sign by 1000, so 0.0256 gives 25.6 and rounds to 26. Two scaling commas divide by a
    // million.
    ExpectAll({
        {"{0:0.00}", 1234.5, "1234.50"},
        {"{0:#,##0.00}", 1234.5, "1,234.50"},
        {"{0:#,##0.00}", -1234.5, "-1,234.50"},
        {"{0:#,##0}", 5, "5"},
        {"{0:0,000}", 5, "0,005"},
        {"{0:#,#}", 1234567, "1,234,567"},
        {"{0:#,}", 1234567, "1235"}, // a comma before the point divides by 1000
        {"{0:0,,}", 1234567890, "1235"},
        {"{0:0.#}", 0.5, "0.5"},
        {"{0:0.#}", 2.0, "2"},
        {"{0:0.0##}", 12.345, "12.345"},
        {"{0:0.0##}", 12.3, "12.3"},
        {"{0:00.00}", 3.14159, "03.14"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123456, "123456"},
        {"{0:0000}", 123, "0123"},
        {"{0:0}", INT64_MIN, "-9223372036854775808"},
        {"{0:#}", 0, ""},
        {"{0:0}", 0, "0"},
        {"{0:0.0}", -0.5, "-0.5"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:0.0%}", 0.256, "25.6%"},
        {"{0:0\xE2\x80\xB0}", 0.0256, "26\xE2\x80\xB0"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0;(0);zero}", 5, "5"},
        {"{0:0;(0);zero}", -0.4, "zero"}, // rounds to zero, so the zero section
        {"{0:0.00E+0}", 1234, "1.23E+3"},
        {"{0:0.0e-00}", 0.000123, "1.2e-04"},
        {"{0:0.###E+000}", 12345.0, "1.235E+004"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:[0]}", 7, "[7]"},
        {"{0:0.00}", 1.005, "1.01"}, // custom formats see 15 significant digits of a double
        {"{0:0.00000000000000000}", 0.1, "0.10000000000000000"},
        {"{0:0.000000000}", 0.1f, "0.100000000"}, // ... and 7 of a float
    });
}

TEST(Format, AlignmentCountsCharacters) {
    EXPECT_EQ(Format("|{0,5}|{1,-5}|", 42, "ab"), "|   42|ab   |");
    EXPECT_EQ(Format("|{0,8:F1}|", 3.14159), "|     3.1|");
    // The currency sign takes two bytes but counts as one character, so two spaces fill the width
    // of 4. Counting bytes would give only one.
    EXPECT_EQ(Format("|{0,-4:C0}|", 5), "|\xC2\xA4"
                                        "5  |");
    EXPECT_EQ(Format("|{0 , -4 }|{0 :D3}|", 42), "|42  |042|");
    // The width is a minimum, and longer text is not cut.
    EXPECT_EQ(Format("|{0,2}|", "long"), "|long|");
}

TEST(Format, DoubledBracesAreLiteral) {
    // Braces pair up from the left: the first two are a literal brace, and the third opens the
    // item.
    EXPECT_EQ(Format("{{{0}}}", 42), "{42}");
    EXPECT_EQ(Format("{{0}} }}{{"), "{0} }{");
}

TEST(Format, BadItemsStayAsWritten) {
    // A bad item is copied unchanged and doesn't disturb its neighbours, as the row with {9}
    // shows. Only one argument is passed, so index 1 is already out of range. An index or a
    // precision that is too large is treated like any other mistake.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"{0", "{0"},
        {"{1}", "{1}"},
        {"{0} {9} {0}", "42 {9} 42"},
        {"a}b", "a}b"},
        {"a{b", "a{b"},
        {"{x}", "{x}"},
        {"{ 0}", "{ 0}"},
        {"{-1}", "{-1}"},
        {"{0,x}", "{0,x}"},
        {"{0:Q}", "{0:Q}"},
        {"{0:F1000}", "{0:F1000}"},
        {"{0:{}", "{0:{}"},
        {"{99999999999}", "{99999999999}"},
    };
    const FormatArg arg = 42;
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatList(format, {&arg, 1}), expected) << format;
    // D and X apply to integers only, so a double leaves the item as written.
    EXPECT_EQ(Format("{0:D}|{0:X}", 1.5), "{0:D}|{0:X}");
}

// Stands for any class that offers ToString, which is all Format needs to accept it by value or by
// pointer.
struct Named {
    std::string ToString() const { return "Fox (Animal)"; }
};

TEST(Format, ArgumentKinds) {
    const char* none = nullptr;
    // A plain char is written as a character, while signed and unsigned char are written as
    // numbers. A null C string becomes empty text.
    EXPECT_EQ(Format("{0} {1} [{2}] {3} {4} {5} {6}", true, 'x', none, std::string("s"),
                     std::string_view("v"), static_cast<signed char>(-5), static_cast<unsigned char>(200)),
              "True x [] s v -5 200");
    const Named named;
    const Named* missing = nullptr;
    // A null object pointer is also written as empty text. Numeric formats have no effect on a
    // bool or on an object with ToString.
    EXPECT_EQ(Format("{0}|{1}|{2}|{0:F2}|{3:F2}", named, &named, missing, false),
              "Fox (Animal)|Fox (Animal)||Fox (Animal)|False");
    // Dates and time spans receive the text after the colon as their own format. If they refuse
    // it, the item stays as written, as the last check shows.
    EXPECT_EQ(Format("{0:yyyy-MM-dd} {1:c} {0}", DateTime(2020, 1, 5), TimeSpan(1, 0, 0)),
              "2020-01-05 01:00:00 01/05/2020 00:00:00");
    EXPECT_EQ(Format("{0:Q}", DateTime()), "{0:Q}");
}

TEST(Format, ToStringAndFormatNumberMatchComposite) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(-42), "-42");
    EXPECT_EQ(ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(FormatNumber(2.5, "F0"), "3");
    EXPECT_EQ(FormatNumber(1234, "N0"), "1,234");
    // FormatNumber takes the format without braces, so for a bad one it returns just that text.
    EXPECT_EQ(FormatNumber(5, "Q"), "Q");
}

TEST(Format, Join) {
    // The separator goes only between pieces, so one piece has none and an empty list gives empty
    // text.
    EXPECT_EQ(Join(", ", {"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join(", ", {"a"}), "a");
    EXPECT_EQ(Join(", ", {}), "");
}

} // namespace
} // namespace Engine
