/*
 * Checks Vector3 from its axis conventions and approximate equality up to the stepping functions
 * that games call every frame. The stepping tests feed each result into the next call until the
 * target is reached, which shows drift or overshoot that a single call would hide. The last tests
 * cover the text form and the conversions between the vector types.
 */
#include "engine/math/Vector3.h"

#include "NearlyEqual.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace Engine {
namespace {

TEST(Vector3, AxesAreLeftHanded) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
}

TEST(Vector3, EqualityIsApproximate) {
    // A gap of about 1e-6 counts as equal and one of 1e-4 does not. EXPECT_EQ on vectors is
    // therefore tolerant, and tests that need an exact match compare x, y and z themselves.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f}));
    // Below a small length the direction is treated as noise, so the result is zero and not a unit
    // vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, 0, 5);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).magnitude(), 3.0f);
}

TEST(Vector3, MoveTowardsLandsExactly) {
    // The distance is about 16.77, which 0.37 does not divide evenly. The 46th step is the short
    // one and has to return the target itself, or the exact comparison below would never hold.
    const Vector3 target(0.3f, -1.7f, 2.9f);
    Vector3 current(10, 10, 10);
    int steps = 0;
    // The cap turns a target that is never reached into a failed check instead of an endless loop.
    while (!(current.x == target.x && current.y == target.y && current.z == target.z) && steps < 1000) {
        current = Vector3::MoveTowards(current, target, 0.37f);
        ++steps;
    }
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), Vector3(0, 0, 4));
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -1.0f), Vector3(0, 0, -1));
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Nearly parallel vectors keep their small angle (acos of the dot product would round it to 0).
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0.0001f, 0}), 0.0057296f, 1e-6f);
    // The sign is taken about the given axis: seen about up, forward to right is positive, the
    // same sense as positive yaw.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector3, ProjectionsAndReflection) {
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    // Projecting on a zero vector would divide by its zero squared length; the result is zero
    // instead.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    // Removes the part along the normal, (0, 4, 0), and keeps the rest.
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), Vector3(1, 4, 3));
    // Lerp clamps the fraction 2 to 1, while LerpUnclamped extrapolates on either side.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), Vector3(-1, -2, -3));
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    // Direction and length are blended separately: half of 90 degrees, and (1 + 3) / 2 = 2. A
    // straight blend would give (1.5, 0, 0.5), which is shorter and nearer to the long vector.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_FLOAT_EQ(half.magnitude(), 2.0f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward()), 45.0f, 1e-3f);
    // Opposite directions have no plane of their own; the turn still goes through a perpendicular.
    const Vector3 across = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    // A straight blend of opposite vectors would pass through zero here. Which perpendicular is
    // taken is left open; only the length and the zero y are checked.
    EXPECT_FLOAT_EQ(across.magnitude(), 1.0f);
    EXPECT_NEAR(across.y, 0.0f, 1e-6f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::up(), Vector3::right(), 7.0f), Vector3::right()));
}

TEST(Vector3, RotateTowardsLimitsTheTurnAndLands) {
    // The two limits are independent: at most 30 degrees of turn and 0.5 of length, so 1 grows to
    // 1.5 on its way to 2.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2.0f, 30.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(turned.magnitude(), 1.5f);
    // Angle has no sign, so this is what shows that the turn went towards the target.
    EXPECT_GT(turned.x, 0.0f);

    // About 72 degrees from up, so the turn needs eight calls of 10 degrees, while the length is
    // within one step of 0.05.
    const Vector3 target(0.2f, 0.3f, -0.9f);
    Vector3 current = Vector3::up();
    for (int i = 0; i < 100 && !(current.x == target.x && current.y == target.y && current.z == target.z);
         ++i) {
        current = Vector3::RotateTowards(current, target, 10.0f, 0.05f);
    }
    EXPECT_TRUE(current.x == target.x && current.y == target.y && current.z == target.z);

    // A negative turn goes away from the target and stops at the opposite direction.
    const Vector3 away = Vector3::RotateTowards(Vector3::forward(), Vector3::right(), -400.0f, 0.0f);
    EXPECT_TRUE(Near(away, Vector3::left()));
}

TEST(Vector3, SmoothDampReachesTheTargetAndIgnoresAPausedClock) {
    Vector3 velocity;
    Vector3 position;
    const Vector3 target(4, 0, -3);
    // velocity is passed by reference and carries the motion from one call to the next. 300 steps
    // of 0.02 are 6 seconds, thirty times the smoothing time.
    for (int i = 0; i < 300; ++i)
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 100.0f, 0.02f);
    EXPECT_TRUE(Near(position, target, 1e-3f));

    // With a time step of 0 no velocity can be derived from the movement, so both position and
    // velocity must come back untouched.
    velocity = {1, 2, 3};
    EXPECT_EQ(Vector3::SmoothDamp(target, target, velocity, 0.2f, 100.0f, 0.0f), target);
    EXPECT_EQ(velocity, Vector3(1, 2, 3));
}

TEST(Vector3, TextFormMatchesTheEngine) {
    EXPECT_EQ(Vector3(1, -0.5f, 2.345f).ToString(), "(1.00, -0.50, 2.35)");
    // 0.125 is exact in binary and so a real tie, which rounding half to even would print as 0.12.
    EXPECT_EQ(Vector2(0.125f, 3).ToString(), "(0.13, 3.00)"); // halves away from zero, as the engine prints
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

TEST(Vector3, ConvertsExplicitlyToAndFromTheOtherVectors) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector2(v), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(1, 2), 5.0f), Vector3(1, 2, 5));
    EXPECT_EQ(Vector4(v, 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), v);
    EXPECT_EQ(Vector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
    // Also proves that Dot and these constructors can be evaluated at compile time.
    static_assert(Vector3::Dot(Vector3::up(), Vector3(0, 2, 0)) == 2.0f);
    // Without implicit conversions, mixing 2D and 3D vectors fails to compile instead of silently
    // dropping or inventing z.
    static_assert(!std::is_convertible_v<Vector2, Vector3> && !std::is_convertible_v<Vector3, Vector2>);
}

} // namespace
} // namespace Engine
