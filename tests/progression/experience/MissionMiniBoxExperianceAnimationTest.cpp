/*
 * Checks the animation that drains a progress display after an experience reward: it jumps to
 * full, then falls in one step per point and reports completion. The fixture records the engine
 * time of every step start, step end and completion, along with the value shown at each step end,
 * and the tests compare these with the expected schedule.
 */
#include "progression/experience/MissionMiniBoxExperianceAnimation.h"

#include "GameCore/tweens/IPorgressor.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using QuestEngine::MissionMiniBoxExperianceAnimation;

// A progress display that only keeps its value.
class ShownProgress : public Engine::Component, public GameCore::IPorgressor {
public:
    float Value() override { return value; }
    void SetValue(float v) override { value = v; }
    // Neither empty nor full, so a jump to 1 can be told from a value never set.
    float value = 0.3f;
};

class DrainTest : public Engine::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::Entity* box = Engine::Entity::Create("MissionBox");
        // Kept inactive until the display and the listeners are in place.
        box->SetActive(false);
        shown = Engine::Entity::Create("Progress", box)->AddComponent<ShownProgress>();
        drain = box->AddComponent<MissionMiniBoxExperianceAnimation>();
        drain->_progressHolder = &shown->entity();
        drain->onStartStep.AddListener([this] { starts.push_back(Now()); });
        drain->onEndStep.AddListener([this] {
            ends.push_back(Now());
            valuesAtEnds.push_back(shown->value);
        });
        drain->onComplete.AddListener([this] { completes.push_back(Now()); });
        box->SetActive(true);
    }
    static float Now() { return static_cast<float>(Engine::Time::time()); }

    ShownProgress* shown = nullptr;
    MissionMiniBoxExperianceAnimation* drain = nullptr;
    std::vector<float> starts, ends, valuesAtEnds, completes;
};

TEST_F(DrainTest, FivePointsDrainInFiveStepsOfAFifthOverTheDuration) {
    drain->OnGetRewardExperienceCount(5);
    EXPECT_FLOAT_EQ(shown->value, 1.0f); // full at once
    // 31 frames of 0.02 s make 0.62 s, just past the end of the first step: 3 s over 5 points is
    // 0.6 s each.
    Step(31, 0.02f);
    ASSERT_EQ(ends.size(), 1u);
    // The tolerance is one frame of 0.02 s plus rounding, since a step can end only on a frame.
    EXPECT_NEAR(ends[0], 0.6f, 0.021f);
    EXPECT_NEAR(valuesAtEnds[0], 0.8f, 1e-5f);
    // 161 frames in all, or 3.22 s, enough for the whole drain.
    Step(130, 0.02f);
    ASSERT_EQ(starts.size(), 5u);
    ASSERT_EQ(ends.size(), 5u);
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i], 0.6f * static_cast<float>(i + 1), 0.021f) << "step " << i;
        // Each step takes a fifth off: 0.8, 0.6, 0.4, 0.2 and 0 at the five ends.
        EXPECT_NEAR(valuesAtEnds[i], 0.8f - 0.2f * static_cast<float>(i), 1e-5f) << "step " << i;
    }
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0], 3.0f, 0.05f);
    // Completion has its own, later frame instead of sharing that of the last step end.
    EXPECT_GT(completes[0], ends.back());
}

TEST_F(DrainTest, NoPointsFillTheDisplayAndCompleteAFrameLaterWithoutSteps) {
    // A negative count is treated like zero.
    for (int count : {0, -4}) {
        completes.clear();
        drain->OnGetRewardExperienceCount(count);
        EXPECT_FLOAT_EQ(shown->value, 1.0f);
        // Completion must not arrive inside the call, but with the next frame.
        EXPECT_TRUE(completes.empty());
        Step(1);
        EXPECT_EQ(completes.size(), 1u);
        // Further frames must not complete it again.
        Step(10);
        EXPECT_EQ(completes.size(), 1u);
        EXPECT_TRUE(starts.empty());
        EXPECT_TRUE(ends.empty());
    }
}

TEST_F(DrainTest, ANewRewardReplacesTheDrainStillRunning) {
    drain->OnGetRewardExperienceCount(2);
    // 0.4 s, which still lies within the first of the two steps.
    Step(20, 0.02f);
    drain->OnGetRewardExperienceCount(1);
    EXPECT_FLOAT_EQ(shown->value, 1.0f);
    Step(200, 0.02f);
    // The replaced drain never reports completion; the one counted here belongs to the second
    // reward.
    EXPECT_EQ(completes.size(), 1u);
    EXPECT_NEAR(shown->value, 0.0f, 1e-5f);
    EXPECT_EQ(ends.size(), 1u); // the first drain's step was dropped, not completed
}

} // namespace
