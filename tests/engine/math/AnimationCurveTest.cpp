/*
 * Pins down the values of an AnimationCurve: cubic Hermite segments between keys, the end values
 * held outside them, steps for infinite tangents and jumps where two keys share a time. It also
 * covers the preset curves and the key list, which stays sorted through additions and removals.
 * Keyframe takes time, value, in tangent and out tangent, with flat tangents when they are left
 * out.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(AnimationCurve, EvaluatesCubicHermiteBetweenKeys) {
    // Hand-computed: s = 0.25 in a segment of length 2 from (0, 0, out 2) to (2, 1, in -1):
    // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875;
    // 0.140625 * 2 * 2 + 0.15625 * 1 + (-0.046875) * 2 * (-1) = 0.8125.
    const AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8125f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);

    // Flat tangents: the smooth-step polynomial 3s^2 - 2s^3.
    const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurve, ClampsOutsideTheKeysAndHandlesFewKeys) {
    const AnimationCurve curve({Keyframe(1, 5), Keyframe(3, 7)});
    EXPECT_EQ(curve.Evaluate(-10.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 7.0f);
    // Without keys the result is 0, and a single key gives its value on either side of its time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(4, 2.5f)}).Evaluate(-1.0f), 2.5f);
    EXPECT_EQ(AnimationCurve({Keyframe(4, 2.5f)}).Evaluate(9.0f), 2.5f);
    // Comparisons with NaN are false, so a search by time needs a defined outcome: the value of
    // the first key.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 5.0f);
}

TEST(AnimationCurve, PresetShapes) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 10, 4, 30);
    // The slope is (30 - 10) / 4 = 5 per unit of time.
    for (const float t : {0.0f, 0.5f, 1.0f, 2.7f, 4.0f})
        EXPECT_FLOAT_EQ(linear.Evaluate(t), 10 + 5 * t) << t;

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.5f) + ease.Evaluate(1.5f), 1.0f, 1e-6f); // symmetric
    EXPECT_LT(ease.Evaluate(0.2f), 0.1f);                                // slow start

    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
    EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 9).length(), 1); // degenerate span: one key
}

TEST(AnimationCurve, InfiniteTangentsMakeASteppedSegment) {
    // The infinite out tangent holds the value 1 right up to the time of the next key.
    const AnimationCurve stepped({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 3)});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, KeepsKeysSortedByTime) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)});
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    // The new key lands between times 1 and 2, at index 2, and moves the last key to index 3.
    EXPECT_EQ(curve.AddKey(1.5f, 15), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 99), -1); // a key already sits there
    EXPECT_EQ(curve.length(), 4);
    curve.RemoveKey(0);
    // An index out of range is ignored, so the two removals take the length from 4 to 3 only.
    curve.RemoveKey(17);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(0.0f), 10.0f);

    // Keys sharing a time make a jump, never a zero-length segment.
    const AnimationCurve jump({Keyframe(0, 0), Keyframe(1, 1), Keyframe(1, 5), Keyframe(2, 5)});
    EXPECT_FLOAT_EQ(jump.Evaluate(1.5f), 5.0f);
    // The segment before the jump ends at the first key of the pair, value 1; the one after it
    // starts from the second, value 5.
    EXPECT_FLOAT_EQ(jump.Evaluate(0.5f), 0.5f);
}

} // namespace
} // namespace Engine
