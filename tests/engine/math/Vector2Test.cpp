/*
 * Checks the arithmetic, angle and clamping helpers of Vector2, and in the last test those of
 * Vector4. The inputs are mostly small whole numbers, so the expected values can be worked out by
 * hand.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2, AnglesAreSignedCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector2, ArithmeticAndHelpers) {
    // The product is per component; a dot product would be 11.
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2(3, 8) / Vector2(3, 4), Vector2(1, 2));
    EXPECT_EQ(2.0f * Vector2(1, 2) - Vector2(1, 1), Vector2(1, 3));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    // The length is 10, so both components are scaled by 5 / 10.
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10.0f), Vector2(3, 4));
    // The distance is 5, so a step of 2.5 goes half way, while the step of 10 above stops at the
    // target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
    Vector2 v(0, 3);
    v[0] = 4.0f;
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
}

TEST(Vector4, ArithmeticAndHelpers) {
    const Vector4 a(1, 2, 3, 4);
    EXPECT_EQ(Vector4::Dot(a, Vector4::one()), 10.0f);
    EXPECT_EQ(a * 2.0f - a, a);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), a, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), a, 100.0f), a);
    EXPECT_FLOAT_EQ(Vector4(2, 0, 0, 0).normalized().magnitude(), 1.0f);
    // Dot is 8 and the squared length is 4, so the axis is doubled. It need not have unit length.
    EXPECT_EQ(Vector4::Project(a, {0, 0, 0, 2}), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4(Vector2(1, 2)), Vector4(1, 2, 0, 0));
    EXPECT_EQ(a[3], 4.0f);
}

} // namespace
} // namespace Engine
