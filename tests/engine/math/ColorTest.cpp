/*
 * Checks the float colour type and its conversions: to and from hex text, to and from the
 * byte-based Color32, and through channel arithmetic. Alpha takes part in the arithmetic like any
 * other channel.
 */
#include "engine/math/Color.h"

#include "NearlyEqual.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color, DefaultsAndConstants) {
    // The default colour is fully transparent, while the three-channel constructor yields an
    // opaque one.
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::yellow().ToHex(), "FFEB04FF");
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST(Color, HexRoundTrip) {
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
    // 2 becomes FF and -1 becomes 00; 0.2 * 255 = 51 is 33, and 0.5 * 255 = 127.5 rounds up to 80.
    EXPECT_EQ(Color(2, -1, 0.2f, 0.5f).ToHex(), "FF003380"); // channels clamped, then rounded
    const struct {
        const char* text;
        Color32 expected;
    } valid[] = {{"#FF8000", {255, 128, 0, 255}},
                 {"#ff800040", {255, 128, 0, 64}},
                 {"00aAfF", {0, 170, 255, 255}},
                 {"12345678", {0x12, 0x34, 0x56, 0x78}}};
    // The leading # and the letter case are optional. Six digits imply alpha 255, eight give it
    // explicitly.
    for (const auto& c : valid) {
        const std::optional<Color> color = Color::FromHex(c.text);
        // Has to be fatal, because the next line dereferences the optional.
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(Color32(*color), c.expected) << c.text;
    }
    // Wrong lengths, characters that are not hex digits, an embedded space and a doubled # all
    // have to yield an empty optional.
    for (const char* bad : {"", "#", "#FFF", "#FF80001", "#GG8000", "FF 800", "##FF8000", "#FF8000FF00"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    const Color original = *Color::FromHex("#3C7FA0C8");
    EXPECT_EQ(original.ToHex(), "3C7FA0C8");
}

TEST(Color, ArithmeticAndBytes) {
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 2.0f, Color(0.4f, 0.8f, 1.2f, 2));
    // Alpha is subtracted too: 1 - 1 = 0.
    EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // The factor 3 is clamped to 1 instead of extrapolating past white.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.501f, 1));
    EXPECT_EQ(Color32(Color(0.5f, 1, 0, 1)), Color32(128, 255, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}

} // namespace
} // namespace Engine
