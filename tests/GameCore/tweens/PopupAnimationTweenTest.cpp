/*
 * Follows a pop-up through opening and closing together with its backdrop, checking scale,
 * backdrop alpha, visibility and the order of the four events. The fixture records the events as
 * text, so one comparison shows which were sent and which were not. Opening and closing each take
 * 0.4 s, and the steps of 0.1 s land on the middle and the end. The second test reverses direction
 * midway, where the interrupted animation must leave no trace.
 */
#include "GameCore/tweens/PopupAnimationTween.h"

#include "RuntimeFixture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using GameCore::PopupAnimationTween;

namespace {

// A pop-up with the default timings over a hidden, transparent backdrop; every event is recorded.
class Popup : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* canvas = Entity::CreateWith<RectTransform>("Canvas");
        Entity* backEntity = Entity::CreateWith<RectTransform>("Back", canvas);
        back = backEntity->AddComponent<Image>();
        back->SetAlpha(0);
        backEntity->SetActive(false);
        popup = Entity::CreateWith<RectTransform>("Popup", canvas)->AddComponent<PopupAnimationTween>();
        popup->_back = back;
        popup->_onOpenStart.AddListener([this] { events.push_back("open start"); });
        popup->_onOpenComplete.AddListener([this] { events.push_back("open complete"); });
        popup->_onCloseStart.AddListener([this] { events.push_back("close start"); });
        popup->_onCloseComplete.AddListener([this] { events.push_back("close complete"); });
    }

    // The x axis alone stands for the whole scale.
    float scale() const { return popup->transform().localScale().x; }

    Image* back = nullptr;
    PopupAnimationTween* popup = nullptr;
    std::vector<std::string> events;
};

TEST_F(Popup, OpensWithAnOvershootAndClosesWithAnAnticipationThenHidesTheBackdrop) {
    popup->Open();
    EXPECT_TRUE(back->entity().activeSelf());
    // Open sets the start state at once: backdrop shown, scale 0 and start event sent before a
    // single step has run.
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"open start"}));

    Step(2, 0.1f); // half way: out-back is past its end
    EXPECT_NEAR(scale(), EvaluateEase(Ease::OutBack, 0.5f), 1e-4f);
    EXPECT_GT(scale(), 1.0f);
    // The backdrop fades to 0.5, not 1, on the same curve as the scale, so it too is briefly past
    // its end value.
    EXPECT_NEAR(back->color().a, 0.5f * EvaluateEase(Ease::OutBack, 0.5f), 1e-4f);
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(back->color().a, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"open start", "open complete"}));

    popup->Close();
    EXPECT_EQ(events.back(), "close start");
    Step(2, 0.1f); // in-back first swells before it shrinks
    EXPECT_GT(scale(), 1.0f);
    // The in-back curve is negative at this point, so subtracting it leaves the alpha slightly
    // above 0.5.
    EXPECT_NEAR(back->color().a, 0.5f - 0.5f * EvaluateEase(Ease::InBack, 0.5f), 1e-4f);
    EXPECT_TRUE(back->entity().activeSelf());
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_FLOAT_EQ(back->color().a, 0);
    // The backdrop is switched off only once the fade has ended; half way through it was still
    // active.
    EXPECT_FALSE(back->entity().activeSelf());
    EXPECT_EQ(events,
              (std::vector<std::string>{"open start", "open complete", "close start", "close complete"}));
}

TEST_F(Popup, OpeningDuringACloseDropsTheCloseAndTheReverse) {
    popup->Open();
    Step(4, 0.1f);
    popup->Close();
    Step(2, 0.1f);
    // The close is 0.2 s in, half done. The 0.6 s that follow would be enough for both the rest of
    // the close and the full opening, so a close that was still running would show itself.
    popup->Open();
    Step(6, 0.1f);
    // The dropped close never hides the backdrop nor reports its end.
    EXPECT_TRUE(back->entity().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(back->color().a, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"open start", "open complete", "close start", "open start",
                                                "open complete"}));

    // Starts from a fully open pop-up, with the list emptied so that the last comparison covers
    // only the following calls.
    events.clear();
    popup->Close();
    Step(1, 0.1f);
    popup->Open();
    Step(1, 0.1f);
    // The second reversal: the first close and the open are both cut off after 0.1 s and report
    // only their start, so this last close is the one that completes.
    popup->Close();
    Step(6, 0.1f);
    EXPECT_FALSE(back->entity().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"close start", "open start", "close start", "close complete"}));
}

} // namespace
