/*
 * Checks how a Gradient turns separate colour and alpha key lists into one colour, both blended
 * and in fixed steps, and which key lists it refuses. Most cases start from the same three-colour
 * gradient, whose alpha falls from 1 to 0.
 */
#include "engine/math/Gradient.h"

#include "NearlyEqual.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The colour keys are passed out of order so that the tests also cover sorting. The check inside
// is an EXPECT because an ASSERT returns without a value and would not compile in a function with
// a result.
Gradient RedToBlue(GradientMode mode) {
    Gradient gradient;
    EXPECT_TRUE(gradient.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}},
                                 {{1.0f, 0.0f}, {0.0f, 1.0f}}));
    gradient.SetMode(mode);
    return gradient;
}

TEST(Gradient, NewGradientIsOpaqueWhite) {
    const Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::white());
    EXPECT_EQ(gradient.colorKeys().size(), 2u);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    const Gradient gradient = RedToBlue(GradientMode::Blend);
    EXPECT_EQ(gradient.colorKeys()[1].color, Color::green()); // sorted by time
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1, 0, 0, 1));
    // Halfway from red at 0 to green at 0.5, while alpha is a quarter of the way from 1 to 0.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.5f, 0.5f, 0, 0.75f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(gradient.Evaluate(1.0f), Color(0, 0, 1, 0));
    EXPECT_EQ(gradient.Evaluate(-3.0f), gradient.Evaluate(0.0f));
    EXPECT_EQ(gradient.Evaluate(7.0f), gradient.Evaluate(1.0f));
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    const Gradient gradient = RedToBlue(GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1, 0, 0, 1));
    // The key at or after the time applies: green at 0.5 for the colour, and for alpha the key at
    // 1, which is 0.
    EXPECT_EQ(gradient.Evaluate(0.3f), Color(0, 1, 0, 0));
    // A time equal to that of a key still belongs to it; just past it, blue takes over.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0, 1, 0, 0));
    EXPECT_EQ(gradient.Evaluate(0.51f), Color(0, 0, 1, 0));
}

TEST(Gradient, RejectsEmptyOrOversizedKeyLists) {
    Gradient gradient = RedToBlue(GradientMode::Blend);
    const std::vector<GradientAlphaKey> alpha{{1.0f, 0.0f}};
    EXPECT_FALSE(gradient.SetKeys({}, alpha));
    EXPECT_FALSE(
        gradient.SetKeys(std::vector<GradientColorKey>(Gradient::MaxKeys + 1, {Color::red(), 0.5f}), alpha));
    // A refused call must leave the previous keys in place, so the gradient still equals a freshly
    // built one.
    EXPECT_EQ(gradient, RedToBlue(GradientMode::Blend)); // unchanged
    // Exactly MaxKeys entries are accepted, even though they all share the time 0.5.
    EXPECT_TRUE(
        gradient.SetKeys(std::vector<GradientColorKey>(Gradient::MaxKeys, {Color::red(), 0.5f}), alpha));
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::red());
}

} // namespace
} // namespace Engine
