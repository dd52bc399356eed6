#include "GameCore/tweens/ScaleTween.h"

#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Tweens::ScaleTween;

namespace {

class Scale : public Testing::RuntimeFixture {
protected:
    // Scale 0 -> 1 over 0.2 s, linear.
    void SetUp() override {
        RuntimeFixture::SetUp();
        entity = Entity::Create("Badge");
        entity->SetActive(false);
        scale = entity->AddComponent<ScaleTween>();
        scale->_duration = 0.2f;
        scale->_onComplete.AddListener([this] { ++completions; });
    }
    float x() const { return entity->transform().localScale().x; }

    Entity* entity = nullptr;
    ScaleTween* scale = nullptr;
    int completions = 0;
};

TEST_F(Scale, RunsAgainAfterCompletionPauseStopAndDisable) {
    scale->_tweenOnEnable = true;
    entity->SetActive(true);
    EXPECT_EQ(x(), 0);
    Step(2, 0.1f);
    EXPECT_NEAR(x(), 1, 1e-5f);
    EXPECT_EQ(completions, 1);

    scale->PlayTween();
    EXPECT_EQ(x(), 0);
    Step(1, 0.1f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);

    // Paused half way, then played: it starts again from the start scale.
    scale->Pause();
    Step(1, 0.1f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    scale->PlayTween();
    EXPECT_EQ(x(), 0);
    Step(1, 0.1f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);

    // Stop completes the transform's tweens and puts the start scale back.
    scale->Stop();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(x(), 0);
    scale->PlayTween();
    Step(1, 0.1f);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);

    // Disabling completes the running scale.
    entity->SetActive(false);
    EXPECT_NEAR(x(), 1, 1e-5f);
    EXPECT_EQ(completions, 3);
    entity->SetActive(true);
    EXPECT_EQ(x(), 0);
    Step(2, 0.1f);
    EXPECT_EQ(completions, 4);
}

} // namespace
