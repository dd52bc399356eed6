/*
 * Checks the scalar math helpers with emphasis on the edges: halves, values outside the int range,
 * NaN, empty or degenerate ranges and zero time steps. Many cases are tables of input and expected
 * result, and the failing input is streamed into the message. Exact comparison is used where a
 * function has to land on a value precisely, and a tolerance where rounding may enter.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(Mathf, RoundsHalvesToEven) {
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 8388607.5 is the largest
    // float with a fraction, since from 2^23 = 8388608 upwards all floats are whole.
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0},
                 {1.5f, 2},
                 {2.5f, 2},
                 {3.5f, 4},
                 {-0.5f, 0},
                 {-1.5f, -2},
                 {-2.5f, -2},
                 {0.49f, 0},
                 {0.51f, 1},
                 {-0.51f, -1},
                 {1e9f, 1000000000},
                 {7.0f, 7},
                 {8388607.5f, 8388608},
                 {-8388607.5f, -8388608}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // Should -0.5 round to negative zero, it still compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(Mathf, FloatToIntConversionsSaturateAndMapNaNToZero) {
    // Beyond the int maximum of about 2.147e9, where a plain cast from float is undefined
    // behaviour.
    const float huge = 3e9f;
    for (const auto convert : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
        EXPECT_EQ(convert(huge), IntMax);
        EXPECT_EQ(convert(-huge), IntMin);
        EXPECT_EQ(convert(Mathf::Infinity), IntMax);
        EXPECT_EQ(convert(Mathf::NegativeInfinity), IntMin);
        EXPECT_EQ(convert(NaN), 0);
    }
    // Both differ from truncation somewhere: floor takes -0.5 down to -1, and ceil takes 0.1 up to
    // 1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, TruncatesTowardZeroWithinTheInt32Range) {
    // The limits apply to the truncated value: 2147483647.9 still fits after losing its fraction,
    // while 2147483648.0 is the first that has to saturate. On the negative side -2147483648.9
    // fits and -2147483649.0 does not.
    const struct {
        double in;
        int out;
    } cases[] = {{0.9, 0},
                 {-0.9, 0},
                 {2.99, 2},
                 {-2.99, -2},
                 {2147483647.0, IntMax},
                 {2147483647.9, IntMax},
                 {2147483648.0, IntMax},
                 {1e300, IntMax},
                 {-2147483648.0, IntMin},
                 {-2147483648.9, IntMin},
                 {-2147483649.0, IntMin},
                 {-1e300, IntMin},
                 {std::numeric_limits<double>::infinity(), IntMax},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Mathf::TruncateToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::TruncateToInt(2147483648.0f), IntMax); // the float nearest to INT_MAX is above it
    EXPECT_EQ(Mathf::TruncateToInt(-2147483648.0f), IntMin);
    EXPECT_EQ(Mathf::TruncateToInt(-7.5f), -7);
    EXPECT_EQ(Mathf::TruncateToInt(NaN), 0);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    // The difference 5e-7 is under 1e-6 of the magnitude 1; the 1e-5 of the next case is not.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f)); // within 1e-6 of the magnitude
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));          // the absolute floor is Epsilon * 8
    // Near zero a relative tolerance shrinks to nothing, so the floor decides: 7 is below the 8
    // times Epsilon it allows.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(NaN, NaN));
}

TEST(Mathf, MoveTowardsLandsExactlyOnTheTarget) {
    float value = 0.0f;
    int steps = 0;
    // The exact comparison ends the loop only if the last step returns the target itself; the cap
    // on steps keeps a failure from hanging.
    while (value != 1.0f && steps < 100) {
        value = Mathf::MoveTowards(value, 1.0f, 0.1f);
        ++steps;
    }
    EXPECT_EQ(value, 1.0f);
    // Ten steps of 0.1 would do in exact arithmetic; rounding in the running sum may call for an
    // eleventh.
    EXPECT_LE(steps, 11);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, -3.0f, 2.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.3f, 0.30001f, 1.0f), 0.30001f);

    float angle = 350.0f;
    // Passes 357 and 364, then has 6 degrees left, less than the step. It must return 10 itself
    // and not the equivalent 370, or the loop would not end.
    while (angle != 10.0f)
        angle = Mathf::MoveTowardsAngle(angle, 10.0f, 7.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 7.0f), 357.0f); // the short way, through 360
}

TEST(Mathf, InterpolationClampsAndHandlesDegenerateRanges) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // 2 + 1.5 * (4 - 2) = 5, past the end of the range.
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would divide by zero; the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, WrapsAnglesAndRepeatingValues) {
    // The delta is the shortest signed turn: 350 to 10 is +20, not -340. An exact half turn counts
    // as +180 whichever way it is written, and whole turns drop out, so 720 acts as 0.
    const struct {
        float current, target, delta;
    } angles[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {720, 45, 45}};
    for (const auto& c : angles) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // Half of the delta 20 is added to 350, and the sum is not wrapped back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);

    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // Wraps upwards into the range, where fmod would keep the sign and give -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    // 4 is 1 past the turning point 3 and comes back to 2. A full cycle is 6 long, so 7 is at 1 on
    // the way up again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
    // A zero or negative length would divide by zero; it gives 0 instead of NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, -1.0f), 0.0f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndSurvivesAPausedClock) {
    // SmoothDamp reads and updates this through a reference, so it has to persist from one step to
    // the next.
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    // 200 steps of 0.02 make 4 seconds, more than thirteen times the smoothing time of 0.3.
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 10.0f);
        // Together with the check above this demands a steady approach, neither past the target
        // nor backwards.
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // At rest on the target with a zero delta (time scale 0), the velocity must stay finite.
    velocity = 0.0f;
    // Deriving the velocity from a distance of 0 over a time of 0 would give NaN, which would then
    // spoil the later steps.
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Paused short of the target, both value and velocity have to come back unchanged so that the
    // motion can resume.
    velocity = 4.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 4.0f);

    // maxSpeed limits the step: 1 unit per second for 0.1 s moves at most about 0.1.
    velocity = 0.0f;
    value = 0.0f;
    for (int i = 0; i < 5; ++i)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f, 0.02f);
    EXPECT_LE(value, 0.1f + 1e-4f);
}

TEST(Mathf, MinMaxAndPowersOfTwo) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
    // An empty list has no first element to start from; the result is 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // Zero counts as positive, so the sign is 1 and not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // The negated minimum does not fit in an int, so the result saturates at the maximum.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);

    // The next power is the smallest one not below the input, and at least 1. For the closest, 5
    // is 1 from 4 and 3 from 8, so it gives 4, while the ties at 3 and 6 go up. For IntMax the
    // next power, 2^31, does not fit, so both stay at 2^30.
    const struct {
        int in, next, closest;
        bool power;
    } cases[] = {{-5, 1, 1, false},
                 {0, 1, 1, false},
                 {1, 1, 1, true},
                 {3, 4, 4, false},
                 {5, 8, 4, false},
                 {6, 8, 8, false},
                 {64, 64, 64, true},
                 {100, 128, 128, false},
                 {1 << 30, 1 << 30, 1 << 30, true},
                 {IntMax, 1 << 30, 1 << 30, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.power) << c.in;
    }
    // This value has a single bit set, so a test of the bits alone would accept it; its sign has
    // to rule it out.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(IntMin));
}

} // namespace
} // namespace Engine
