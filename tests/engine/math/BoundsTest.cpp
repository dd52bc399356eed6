/*
 * Checks Bounds, an axis-aligned box that is built from a centre and a full size but stores
 * half-size extents. The cases cover resizing, containment, overlap, growth and distance to a
 * point.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Bounds, BuiltFromCentreAndSize) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    // The amount is added to the full size, so each face moves out by 1.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    b.SetMinMax({-1, -1, -1}, {1, 3, 1});
    EXPECT_EQ(b.center, Vector3(0, 1, 0));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds b(Vector3::zero(), {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({0, -1, 0.5f}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // The centres are 2 apart, exactly the sum of the extents 1 + 1; at 2.1 a gap of 0.1 opens.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // A box of zero size still counts as the point at the origin, so growing it keeps the origin
    // inside.
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(2, -1, 0));
    EXPECT_EQ(b.min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 0));
    // Spans -0.5 to 0.5 in x and y and 4.5 to 5.5 in z, so only the minimum x and the maximum y
    // and z change.
    b.Encapsulate(Bounds({0, 0, 5}, {1, 1, 1}));
    EXPECT_EQ(b.min(), Vector3(-0.5f, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0.5f, 5.5f));
    b.Encapsulate(Vector3(1, 0, 1)); // already inside
    EXPECT_EQ(b.max(), Vector3(2, 0.5f, 5.5f));
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds b(Vector3::zero(), {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.2f, -0.3f}), Vector3(0.5f, 0.2f, -0.3f));
    EXPECT_EQ(b.ClosestPoint({5, 0, -7}), Vector3(1, 0, -1));
    // The point lies 3 beyond the box in x and 4 in y: 9 + 16 = 25.
    EXPECT_EQ(b.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(b.SqrDistance({0.5f, 0, 0}), 0.0f);
}

} // namespace
} // namespace Engine
