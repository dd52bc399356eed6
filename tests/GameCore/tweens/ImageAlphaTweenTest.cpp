#include "GameCore/tweens/ImageAlphaTween.h"

#include "RuntimeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Tweens::ImageAlphaTween;

namespace {

class AlphaTween : public Testing::RuntimeFixture {
protected:
    // An inactive image with a fade from 1 to 0 over 0.2 s, played on enable; activate to start it.
    void SetUp() override {
        RuntimeFixture::SetUp();
        entity = Entity::CreateWith<RectTransform>("Glow");
        entity->SetActive(false);
        image = entity->AddComponent<Image>();
        fade = entity->AddComponent<ImageAlphaTween>();
        fade->_tweenOnEnable = true;
        fade->_duration = 0.2f;
        fade->_onComplete.AddListener([this] { ++completions; });
    }

    Entity* entity = nullptr;
    Image* image = nullptr;
    ImageAlphaTween* fade = nullptr;
    int completions = 0;
};

TEST_F(AlphaTween, FadesOnEveryRunAfterCompletingAndAfterBeingDisabled) {
    entity->SetActive(true);
    EXPECT_EQ(fade->_graphics.get(), image); // found on the entity when missing
    EXPECT_EQ(image->color().a, 1);
    Step(1, 0.1f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_NEAR(image->color().a, 0, 1e-5f);
    EXPECT_EQ(completions, 1);

    // The first tween is over; the next run must animate again, not replay a dead tween.
    fade->PlayTween();
    EXPECT_EQ(image->color().a, 1);
    Step(1, 0.1f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);

    // Disabling completes the running fade; enabling runs it again from the start.
    entity->SetActive(false);
    EXPECT_NEAR(image->color().a, 0, 1e-5f);
    EXPECT_EQ(completions, 2);
    entity->SetActive(true);
    EXPECT_EQ(image->color().a, 1);
    Step(2, 0.1f);
    EXPECT_NEAR(image->color().a, 0, 1e-5f);
    EXPECT_EQ(completions, 3);
}

TEST_F(AlphaTween, ACanvasGroupTakesTheFadeAndLoopsRepeatIt) {
    auto* group = entity->AddComponent<CanvasGroup>();
    fade->_overrideCanvasGroup = group;
    fade->_setLoop = true;
    fade->_loopsCount = 2;
    fade->_loopType = LoopType::Yoyo;
    image->SetColor(Color(1, 0, 0, 0.3f));
    entity->SetActive(true);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1)); // the start alpha, colour kept
    Step(2, 0.1f);
    EXPECT_NEAR(group->alpha(), 0, 1e-5f);
    EXPECT_EQ(image->color().a, 1); // not animated
    Step(1, 0.1f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_NEAR(group->alpha(), 1, 1e-5f);
    EXPECT_EQ(completions, 1);
}

} // namespace
