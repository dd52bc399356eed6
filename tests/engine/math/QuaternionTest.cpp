/*
 * Pins down the rotation conventions of Quaternion and its behaviour at the awkward inputs: poles,
 * opposite vectors, zero vectors and turns beyond half a circle. The tests turn known axes or
 * build one rotation in two ways, then compare vectors with Near and rotations with SameRotation,
 * which accepts either sign of a quaternion. Angles are in degrees.
 */
#include "engine/math/Quaternion.h"

#include "NearlyEqual.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Quaternion, EulerAnglesFollowTheEngineConventions) {
    // Positive yaw turns forward to the right, positive pitch turns it down, and positive roll
    // lifts right towards up.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // z first, then x, then y.
    for (const Vector3 e : {Vector3(30, 45, 60), Vector3(-80, 170, 10), Vector3(400, -20, 270)}) {
        // The right-hand factor of a product acts first, so the z turn is written last.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected)) << e;
    }
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Quaternion, EulerAnglesRoundTripIntoTheZeroTo360Range) {
    // Angles come back wrapped by whole turns, such as -10 to 350 and 370 to 10. The triples stay
    // as authored otherwise, because x is within 90 degrees of zero and the rows at a pole already
    // have z at 0.
    const struct {
        Vector3 in, out;
    } cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 0}, {0, 0, 0}},
                 {{45, 370, 0}, {45, 10, 0}},  {{89, 120, 45}, {89, 120, 45}},     {{0, 180, 0}, {0, 180, 0}},
                 {{90, 30, 0}, {90, 30, 0}},   {{-90, 30, 0}, {270, 30, 0}}};
    for (const auto& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.in).eulerAngles();
        // The sine is nearly flat around a pitch of 90 degrees, so a tiny error in the quaternion
        // becomes a much larger one in the angle.
        EXPECT_TRUE(Near(angles, c.out, 2e-3f)) << c.in;
        for (const float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            // 360 itself is excluded. A tiny negative angle can round up to exactly 360 when a
            // full turn is added to it.
            EXPECT_LT(a, 360.0f);
        }
    }
    // At a pole y and z turn about the same axis; the angles differ but the rotation is the same.
    const Quaternion pole = Quaternion::Euler(90, 30, 20);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(pole.eulerAngles()), pole));
    // The whole turn is reported in y. For (90, 30, 20) that is y = 30 - 20 = 10 with z = 0.
    EXPECT_EQ(pole.eulerAngles().z, 0.0f);
    // Angles that map to x beyond 90 come back as an equivalent triple.
    const Quaternion flipped = Quaternion::Euler(120, 10, 10);
    // (120, 10, 10) is the same rotation as (60, 190, 190): x is mirrored about 90 and the other
    // two gain half a turn.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(flipped.eulerAngles()), flipped));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpClose) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // A zero direction gives the identity instead of NaN components.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));

    // Deliberately not of unit length, so the result may depend on the direction only.
    const Vector3 direction(1, 2, -3);
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::up());
    EXPECT_TRUE(Near(look * Vector3::forward(), direction.normalized()));
    const Vector3 up = look * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(up, direction), 0.0f, 1e-5f);
    // Being perpendicular to the view direction also fits an upside-down result; the positive y
    // rules that out.
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-5f); // no roll

    // Looking straight along the up hint still gives a rotation that points forward there.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down() * 5.0f) * Vector3::forward(), Vector3::down()));
}

TEST(Quaternion, FromToRotationAndInverse) {
    // Neither vector has unit length: the rotation must follow their directions, and only
    // normalized vectors can be compared after the turn.
    const Vector3 from(1, 0, 1), to(0, -3, 1);
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
    // Opposite vectors have a zero cross product and so no unique turning axis. Only the turned
    // vector is checked, not which axis was picked.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down()));
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));

    const Quaternion q = Quaternion::Euler(12, -70, 33);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}));
}

TEST(Quaternion, AnglesAndInterpolation) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // Must be exactly 0. A dot product one float step below 1 would come out of acos, doubled, as
    // about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.5f, 0)), 0.5f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // Slerp clamps the fraction to 1 and stops at b, while the unclamped form goes on to 10 + 2 *
    // 90 = 190 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 190, 0)));
    // Lerp and Slerp agree at the midpoint by symmetry; at other fractions between the ends they
    // can differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // The short way: 350 degrees of yaw is 10 degrees the other way.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 350, 0), 0.5f),
                             Quaternion::Euler(0, -5, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0)));
    Quaternion current = a;
    // 90 degrees at 30 per call takes three calls. The fourth absorbs what rounding may leave over
    // and must not move past b.
    for (int i = 0; i < 4; ++i)
        current = Quaternion::RotateTowards(current, b, 30.0f);
    // Compared by component because the quaternion's own equality is approximate. Code that loops
    // until the target is reached needs an exact landing.
    EXPECT_TRUE(current.x == b.x && current.y == b.y && current.z == b.z && current.w == b.w);
}

TEST(Quaternion, NormalizeAndEquality) {
    EXPECT_FLOAT_EQ(Quaternion::Normalize({0, 2, 0, 2}).y, 0.70710677f);
    // A zero quaternion has no direction to keep, so it normalizes to the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    Quaternion q(1, 1, 1, 1);
    q.Normalize();
    EXPECT_FLOAT_EQ(Quaternion::Dot(q, q), 1.0f);
    // The engine's equality compares by dot product: -q is the same rotation but not equal.
    EXPECT_NE(Quaternion(0, 0, 0, 1), Quaternion(0, 0, 0, -1));
    // The two differ by 0.0001 degrees, which moves their dot product by far less than one float
    // step near 1.
    EXPECT_EQ(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 30.0001f, 0));
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

} // namespace
} // namespace Engine
