/*
 * Checks the easing curves against a table of known values, then runs tweens frame by frame inside
 * the runtime fixture. A fixture test builds a tween, sets its options through the chained calls,
 * advances time with Step(frames, seconds per frame) and compares captured values or callback
 * counts. Callbacks write to locals of the test by reference, so those locals must outlive the
 * tween. Sums of 0.1 s steps are not exact in floating point, so values read in mid-motion are
 * compared with a tolerance.
 */
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

class TweenTest : public Testing::RuntimeFixture {};

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Unset must give the same result as OutQuad, 1 - 0.5² = 0.75. InOutBack uses the overshoot
    // 1.70158 * 1.525 = 2.5949, so at t = 0.25 it gives 0.5² * (3.5949 * 0.5 - 2.5949) / 2 =
    // -0.09968.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        // Back with overshoot 1.70158: t² ((s + 1) t − s).
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    // The ends need their own check because some formulas miss them: the plain exponential 2^(10(t
    // - 1)) gives about 0.00098 at t = 0, far outside this tolerance. The loop goes by numeric
    // value, so every number between Linear and InOutBounce has to be a valid ease.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(Ease(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(EvaluateEase(Ease(e), 1), 1, 1e-6f) << e;
    }
}

TEST_F(TweenTest, FloatTweenReachesEndAndCompletesOnce) {
    float value = -1;
    int completed = 0;
    Tween tween = Tweens::Float(0, 10, 1, [&](float v) { value = v; });
    tween.SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(5, 0.1f);
    EXPECT_NEAR(value, 5, 1e-4f);
    // Time now totals 1.5 s for a 1 s tween, so the value has to stop at the end point and the
    // further frames must not complete it again.
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive()); // auto-killed
}

// The 0.125 s step is exact in binary, so the fourth frame lands precisely on the 0.5 s delay.
// With 0.1 s steps, rounding could shift the start by a frame and break the "start@4" check.
TEST_F(TweenTest, DelayHoldsTheStartCallbackAndCapturesTheStartValueLate) {
    Entity* entity = Entity::Create("Mover");
    std::vector<std::string> calls;
    Tween tween = Tweens::MoveLocal(entity->transform(), Vector3(10, 0, 0), 1);
    tween.SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        calls.push_back("start@" + std::to_string(Time::frameCount()));
    });
    Step(3, 0.125f);
    EXPECT_TRUE(calls.empty());
    entity->transform().SetLocalPosition(
        Vector3(2, 0, 0)); // moved during the delay: the tween starts from here
    Step(1, 0.125f);
    ASSERT_EQ(calls, std::vector<std::string>{"start@4"});
    // The delay used up the whole fourth frame, so the motion has started but no time has passed
    // in it.
    EXPECT_NEAR(entity->transform().localPosition().x, 2, 1e-4f);
    // Half of the 1 s motion from the late start value: 2 + (10 - 2) * 0.5 = 6. A start value
    // taken at creation would give 5.
    Step(4, 0.125f);
    EXPECT_NEAR(entity->transform().localPosition().x, 6, 1e-4f);
    Step(5, 0.125f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(entity->transform().localPosition().x, 10);
}

TEST_F(TweenTest, LoopKinds) {
    float value = 0;
    int steps = 0, completes = 0;
    Tween yoyo = Tweens::Float(0, 1, 1, [&](float v) { value = v; });
    yoyo.SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    Step(15, 0.1f); // 1.5 s: half way back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(steps, 1);
    // 2.5 s in total, half way through the third loop.
    Step(10, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f); // third loop runs forward again
    Step(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 1);
    // The last loop counts as a step too, so three loops give three step callbacks but a single
    // completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);

    float inc = 0;
    Tweens::Float(0, 2, 1, [&](float v) { inc = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    // The second incremental loop begins where the first ended: at 1.5 s the value is 2 + 2 * 0.5
    // = 3, and it finishes at 4.
    Step(15, 0.1f);
    EXPECT_NEAR(inc, 3, 1e-4f);
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(inc, 4);

    float restart = 0;
    Tweens::Float(0, 1, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(2);
    // SetLoops without a kind starts over from the beginning, so 1.2 s reads as 0.2 of the second
    // loop.
    Step(12, 0.1f);
    EXPECT_NEAR(restart, 0.2f, 1e-4f);
}

TEST_F(TweenTest, EndlessYoyoKeepsRunningAndCompletesWhereItBegan) {
    float value = 0;
    int completes = 0;
    Tween tween = Tweens::Float(1, 2, 1, [&](float v) { value = v; });
    tween.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(800, 0.125f); // 100 s: 100 loops, back at the start
    EXPECT_TRUE(tween.IsPlaying());
    Step(2, 0.125f);
    EXPECT_NEAR(value, 1.25f, 1e-4f);
    // An endless tween has no last loop to jump to. For a yoyo, completion settles on the start
    // value, 1, and still fires OnComplete, although the tween was at 1.25 on its way to 2.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());

    Tween restart = Tweens::Float(0, 1, 1, [&](float v) { value = v; });
    restart.SetEase(Ease::Linear).SetLoops(-1);
    // Stops at 2.3 s, inside the third loop. Completing an endless restart loop goes to the end
    // value, unlike the yoyo above.
    Step(23, 0.1f);
    restart.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(restart.IsActive());
}

TEST_F(TweenTest, SequenceRunsJoinedTweensAndCallbacksInOrder) {
    std::vector<std::string> calls;
    // The returned closure keeps its own copy of the label, but reads the frame count only when it
    // runs, so an entry such as "a-done@4" shows the frame in which the callback fired.
    auto record = [&](std::string what) {
        return [&calls, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); };
    };
    // Times in seconds: a runs from 0 to 0.5, b joins it from 0 to 0.25, the callback falls at
    // 0.5, the interval lasts until 0.75 and c runs until 1. Divided by the 0.125 s step, these
    // give frames 2, 4, 6 and 8 below. The null setters show that a tween may serve for its timing
    // alone.
    Sequence sequence = Tweens::NewSequence();
    sequence
        .Append(Tweens::Float(0, 1, 0.5f, nullptr).OnStart(record("a-start")).OnComplete(record("a-done")))
        .Join(Tweens::Float(0, 1, 0.25f, nullptr).OnComplete(record("b-done")))
        .AppendCallback(record("callback"))
        .AppendInterval(0.25f)
        .Append(Tweens::Float(0, 1, 0.25f, nullptr).OnStart(record("c-start")).OnComplete(record("c-done")))
        .OnComplete(record("sequence-done"));
    EXPECT_EQ(Runtime::Current().System<TweenManager>().activeCount(),
              1); // the entries belong to the sequence
    Step(10, 0.125f);
    // Order within one frame matters as well: a completes before the callback appended after it,
    // and c before the sequence that holds it.
    const std::vector<std::string> expected = {"a-start@1", "b-done@2", "a-done@4",       "callback@4",
                                               "c-start@6", "c-done@8", "sequence-done@8"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    // With a scale of zero, only what was created with the unscaled flag may advance:
    // SetUpdate(true) for a tween, the last argument for a delayed call.
    Time::SetTimeScale(0);
    float scaled = 0, unscaled = 0;
    int scaledCalls = 0, unscaledCalls = 0;
    Tweens::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(1, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        1, [&] { ++unscaledCalls; }, true);
    Step(11, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
}

TEST_F(TweenTest, HandlesStaySafeAfterKillOrCompletion) {
    int kills = 0;
    Tween tween = Tweens::Float(0, 1, 1, nullptr).OnKill([&] { ++kills; });
    tween.Kill();
    // The handle now refers to a dead tween, so these calls must do nothing: no second OnKill, and
    // no completion from Kill(true) or Complete().
    tween.Kill(true);
    tween.Complete();
    tween.Play();
    tween.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    // Six seconds is longer than three loops of 1 s, so a tween revived by Play() would complete
    // in this time and hit FAIL().
    Step(60, 0.1f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
    // A default-constructed handle refers to no tween at all and has to accept the same calls.
    Tween empty;
    empty.Kill(true);
    empty.Restart();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TweenTest, KeptTweenCanBePlayedAgainPausedRestartedAndRewound) {
    float value = 0;
    int completes = 0;
    Tween tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; });
    // Without auto-kill, the tween stays active after completion, which is what lets the handle
    // play it again.
    tween.SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(12, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Play() on a completed tween begins a new run from the start, so three steps bring it to 0.3.
    tween.Play();
    Step(3, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    tween.Pause();
    Step(3, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    Step(11, 0.1f);
    // One completion from the first run and one after Restart(). The run that was paused and
    // rewound adds none.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweens) {
    Entity* entity = Entity::Create("Pulse");
    int kills = 0, completes = 0;
    Tween tween = Tweens::Scale(entity->transform(), 2.0f, 1);
    // Endless loops rule out a normal end, so only the loss of the target can stop this tween.
    tween.SetLoops(-1, LoopType::Yoyo).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    Step(2, 0.1f);
    DestroyImmediate(entity);
    // The checks follow one more update, so the kill may happen at destruction or in the next
    // frame.
    Step(1, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillByTargetCompletesWhenAsked) {
    Entity* entity = Entity::Create("Box");
    Tweens::Scale(entity->transform(), Vector3(3, 3, 3), 1);
    Tweens::MoveLocal(entity->transform(), Vector3(0, 5, 0), 1);
    Step(2, 0.1f);
    // Returns how many tweens it killed. Passing true moves them to their end values first, though
    // only 0.2 s of 1 s has passed; the second call finds nothing left.
    EXPECT_EQ(Tweens::Kill(entity->transform(), true), 2);
    EXPECT_EQ(entity->transform().localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(entity->transform().localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(Tweens::Kill(entity->transform()), 0);
}

} // namespace
} // namespace Engine
