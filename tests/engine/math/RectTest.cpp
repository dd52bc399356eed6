/*
 * Checks Rect as a position plus a size: what each setter holds fixed, and which edges count for
 * containment and overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, EdgesAndCentre) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);

    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 110, 50)); // the far edge stays
    // yMin stays at 20, so the height becomes 100 - 20 = 80.
    r.SetYMax(100);
    EXPECT_EQ(r.height, 80.0f);
    // Moving the centre keeps the size: the minimum is (-110 / 2, -80 / 2).
    r.SetCenter({0, 0});
    EXPECT_EQ(r.min(), Vector2(-55, -40));
    EXPECT_EQ(r.size(), Vector2(110, 80));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 5}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, -0.01f}));
    // With a negative width xMax is -10, and no x is both at least 0 and below -10.
    EXPECT_FALSE(Rect(0, 0, -10, 10).Contains({-5, 5}));
}

TEST(Rect, OverlapsNeedsASharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})); // touching edges
    EXPECT_FALSE(r.Overlaps({0, 20, 5, 5}));
}

} // namespace
} // namespace Engine
