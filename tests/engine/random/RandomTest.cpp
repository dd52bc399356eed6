/*
 * Checks a seeded random generator and the global one behind the Random functions. Some tests
 * compare exact values: two generators with equal state must give equal results as long as the
 * same calls are made in the same order, because a draw moves the state on. Others take many
 * samples and compare counts and means with what a uniform distribution predicts, within a
 * tolerance. The seeds are fixed, so these statistical checks do not pass or fail by chance from
 * run to run.
 */
#include "engine/random/Random.h"

#include <array>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

constexpr int Draws = 100000;

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(42), b(42), other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t value = a.NextUInt();
        EXPECT_EQ(value, b.NextUInt());
        // Gathered over the whole loop, since two different seeds may well agree on a single
        // value.
        differs |= value != other.NextUInt();
    }
    EXPECT_TRUE(differs);

    // Pinned outputs: a change here breaks every recorded seed (tests, replays, saved games).
    RandomGenerator pinned(12345);
    // Calls inside a braced list are evaluated from left to right, so the array holds the outputs
    // in the order they were drawn.
    const std::array<uint32_t, 4> expected = {pinned.NextUInt(), pinned.NextUInt(), pinned.NextUInt(),
                                              pinned.NextUInt()};
    EXPECT_EQ(expected, (std::array<uint32_t, 4>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
}

TEST(RandomGenerator, IsXoshiro128StarStar) {
    // The first output of xoshiro128** is rotl(s[1] * 5, 7) * 9: 11520 for the state {1, 2, 3, 4}.
    RandomGenerator generator;
    // With s[1] = 2: 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
    ASSERT_TRUE(generator.SetState({{1, 2, 3, 4}}));
    EXPECT_EQ(generator.NextUInt(), 11520u);
}

TEST(RandomGenerator, ValueReachesExactlyZeroAndOne) {
    // States whose next raw output is 0 and 0xFFFFFFFF, found by inverting the output function.
    RandomGenerator generator;
    // The output depends on s[1] alone, so s[1] = 0 gives 0, while the 1 in s[0] keeps the state
    // from being all zero and refused.
    ASSERT_TRUE(generator.SetState({{1, 0, 0, 0}}));
    EXPECT_EQ(generator.value(), 0.0f);
    // Inverses modulo 2^32: 9 * 0x38E38E39 and 5 * 0xCCCCCCCD both wrap around to 1, so
    // multiplying by them undoes the generator's multiplications.
    const uint32_t inverseOf9 = 0x38E38E39u, inverseOf5 = 0xCCCCCCCDu;
    // The output steps are undone in reverse order: first the * 9, then the rotation, then the *
    // 5.
    const uint32_t s1 = std::rotr(0xFFFFFFFFu * inverseOf9, 7) * inverseOf5;
    ASSERT_TRUE(generator.SetState({{0, s1, 0, 0}}));
    EXPECT_EQ(generator.value(), 1.0f);
}

TEST(RandomGenerator, StateSavesAndResumesTheSequence) {
    RandomGenerator generator(7);
    generator.NextUInt();
    const RandomState saved = generator.state();
    const float first = generator.value();
    const int second = generator.Range(0, 1000);

    // Seeded differently on purpose, so a match below can come only from the restored state.
    RandomGenerator resumed(999);
    ASSERT_TRUE(resumed.SetState(saved));
    EXPECT_EQ(resumed.value(), first);
    EXPECT_EQ(resumed.Range(0, 1000), second);

    RandomGenerator copy = generator; // a copy forks the sequence
    EXPECT_EQ(copy.NextUInt(), generator.NextUInt());

    // The all-zero state would only ever produce zeros; it is refused and the generator carries on.
    const RandomState before = resumed.state();
    EXPECT_FALSE(resumed.SetState(RandomState{}));
    EXPECT_EQ(resumed.state(), before);
}

TEST(RandomGenerator, IntRangeExcludesTheMaximum) {
    RandomGenerator generator(1);
    std::array<int, 10> counts{};
    for (int i = 0; i < Draws; ++i) {
        const int value = generator.Range(-3, 7);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 7);
        // Shifts -3..6 to the indices 0..9. The two ASSERTs above end the test before a bad value
        // could index outside the array.
        ++counts[value + 3];
    }
    for (const int count : counts)
        EXPECT_NEAR(count, Draws / 10, Draws / 100); // about 5 sigma

    // An empty or reversed range gives back its first argument, and {5, 6} holds just the 5.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, -2), 5);
    EXPECT_EQ(generator.Range(5, 6), 5);
    // The width of this range is 2^32 - 1, which does not fit in an int, so a signed subtraction
    // of the bounds would overflow.
    const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const int value = generator.Range(lowest, highest);
        EXPECT_LT(value, highest);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGenerator, FloatRangeIncludesBothEndsAndNeverLeavesThem) {
    RandomGenerator generator(3);
    double sum = 0.0;
    for (int i = 0; i < Draws; ++i) {
        const float v = generator.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = generator.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        // Unlike the int overload, reversed float bounds still span the whole interval between
        // them.
        const float reversed = generator.Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    // The mean of 100000 uniform draws has a standard deviation of about 0.0009, so 0.005 leaves
    // more than five of them.
    EXPECT_NEAR(sum / Draws, 0.5, 0.005);
    EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
    // The difference of these bounds is infinite in float, so interpolating with it directly would
    // not give a finite result.
    const float big = generator.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isfinite(big));
}

TEST(RandomGenerator, ShapesStayOnOrInsideTheUnitShapesAndCentreOnZero) {
    RandomGenerator generator(11);
    Vector3 insideSum, onSum, forwardSum;
    Vector2 circleSum;
    int innerBall = 0, innerDisc = 0;
    for (int i = 0; i < Draws; ++i) {
        const Vector3 inside = generator.insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        insideSum += inside;
        innerBall += inside.magnitude() < 0.5f;

        const Vector3 on = generator.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-6f);
        onSum += on;

        const Vector2 disc = generator.insideUnitCircle();
        ASSERT_LE(disc.sqrMagnitude(), 1.0f);
        circleSum += disc;
        innerDisc += disc.magnitude() < 0.5f;

        const Quaternion rotation = generator.rotation();
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
        // Turning one fixed vector by many rotations averages to about zero if no direction is
        // preferred.
        forwardSum += rotation * Vector3::forward();
    }
    for (const Vector3 sum : {insideSum, onSum, forwardSum}) {
        EXPECT_NEAR(sum.x / Draws, 0.0f, 0.01f);
        EXPECT_NEAR(sum.y / Draws, 0.0f, 0.01f);
        EXPECT_NEAR(sum.z / Draws, 0.0f, 0.01f);
    }
    EXPECT_NEAR(circleSum.x / Draws, 0.0f, 0.01f);
    EXPECT_NEAR(circleSum.y / Draws, 0.0f, 0.01f);
    // Uniform in volume and area: an eighth of the ball and a quarter of the disc lie within radius 0.5.
    EXPECT_NEAR(static_cast<double>(innerBall) / Draws, 0.125, 0.01);
    EXPECT_NEAR(static_cast<double>(innerDisc) / Draws, 0.25, 0.01);
}

TEST(Random, GlobalGeneratorIsSeededByInitState) {
    Random::InitState(2024);
    const float v = Random::value();
    const int i = Random::Range(0, 100);
    const float f = Random::Range(-1.0f, 1.0f);
    const Vector3 s = Random::onUnitSphere();

    // Must repeat the four calls above in the same order.
    RandomGenerator same(2024);
    EXPECT_EQ(same.value(), v);
    EXPECT_EQ(same.Range(0, 100), i);
    EXPECT_EQ(same.Range(-1.0f, 1.0f), f);
    EXPECT_EQ(same.onUnitSphere(), s);

    // A private generator leaves the global sequence alone.
    Random::InitState(5);
    const RandomState before = Random::Global().state();
    RandomGenerator(5).insideUnitSphere();
    EXPECT_EQ(Random::Global().state(), before);
}

} // namespace
} // namespace Engine
