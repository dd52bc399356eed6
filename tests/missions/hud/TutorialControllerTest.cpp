/*
 * Builds a toolbar and a tutorial pop-up in code and checks how a step borrows a toolbar button.
 * Showing a step fills in the message, pointer and pop-up place, then moves the step's target
 * button under the blocking backdrop and attaches a TutorialButton that closes the pop-up on a
 * click. Freeing returns the button to its recorded parent and sibling position. Most checks
 * therefore compare the hierarchy before a lift, during it and after it, while the counters tell
 * how often steps were shown and closings finished.
 */
#include "missions/hud/TutorialController.h"

#include "GameCore/variables/TransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// The fixture's Step() runs frames; a tutorial step is named in full.
using TutorialStep = QuestEngine::Step;

// A toolbar of three buttons (Map, Shop, Bag) and the tutorial: its blocking backdrop, and a pop-up
// with a message, a pointer and a close button, opened over a dimmed backdrop of its own.
class Tutorial : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* canvas = Entity::CreateWith<RectTransform>("Canvas");
        toolbar = Entity::CreateWith<RectTransform>("Toolbar", canvas);
        for (const char* name : {"Map", "Shop", "Bag"}) {
            Entity* button = Entity::CreateWith<RectTransform>(name, toolbar);
            button->AddComponent<Image>();
            // Names are appended, so a click handled twice would read "ShopShop".
            button->AddComponent<Button>()->onClick.AddListener([this, name] { pressed += name; });
        }
        // The half scale makes the effect of a lift visible: a move that preserved the world scale
        // would leave the button at local scale 0.5 under the unscaled backdrop, where the test
        // expects exactly one.
        toolbar->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        Entity* blocker = Entity::CreateWith<RectTransform>("Blocker", canvas);
        blocker->AddComponent<Image>();
        Entity* dim = Entity::CreateWith<RectTransform>("Dim", canvas);
        Entity* popupEntity = Entity::CreateWith<RectTransform>("Popup", canvas);
        auto* animation = popupEntity->AddComponent<GameCore::PopupAnimationTween>();
        animation->_back = dim->AddComponent<Image>();
        animation->_onCloseComplete.AddListener([this] { ++closes; });
        // Starts hidden, so that its active state later tells whether the opening animation has
        // run.
        dim->SetActive(false);

        controller = canvas->AddComponent<TutorialController>();
        controller->popupAnimtion = animation;
        controller->message =
            Entity::CreateWith<RectTransform>("Message", popupEntity)->AddComponent<RichLabel>();
        controller->_back = static_cast<RectTransform*>(&blocker->transform());
        controller->_closeButtonGO = Entity::CreateWith<RectTransform>("Close", popupEntity);
        controller->arrow = static_cast<RectTransform*>(
            &Entity::CreateWith<RectTransform>("Arrow", popupEntity)->transform());
        controller->popup = static_cast<RectTransform*>(&popupEntity->transform());
    }

    Entity* ToolbarButton(const char* name) const { return toolbar->Find(name); }

    // A step that lifts `button` (none for null), with a message, pointer and pop-up place.
    TutorialStep* MakeStep(Entity* button) {
        TutorialStep* step = runtime().CreateAsset<TutorialStep>("Step");
        // The vector packs two things: x and y place the pointer, and z is its rotation in
        // degrees. The last argument makes the pointer visible.
        step->Init("Open the shop", Vector3(120, -40, 45), Vector2(0, 200), true);
        // Raised as soon as ShowStep() has shown the step, not when the player closes it, so
        // `shown` counts showings.
        step->_onComplete.AddListener([this] { ++shown; });
        if (button) {
            // The step refers to its button through a variable asset; without a button the
            // reference stays unset, which selects the path with the pop-up's own close button.
            auto* variable = runtime().CreateAsset<GameCore::TransformVariable>("TargetButton");
            variable->SetValue(&button->transform());
            step->_targetButton = variable;
        }
        return step;
    }

    Entity* toolbar = nullptr;
    TutorialController* controller = nullptr;
    std::string pressed;
    int closes = 0;
    int shown = 0;
};

TEST_F(Tutorial, LiftsTheStepsButtonAboveTheBackdropAndPutsItBack) {
    Entity* shop = ToolbarButton("Shop");
    // Taken before the lift, since the button must stay at the same place on screen both when
    // lifted and when put back.
    const Vector3 screenPosition = shop->transform().position();
    TutorialStep* step = MakeStep(shop);
    controller->ShowStep(step);

    EXPECT_EQ(controller->message->text(), "Open the shop");
    EXPECT_EQ(controller->popup->anchoredPosition(), Vector2(0, 200));
    EXPECT_TRUE(controller->arrow->entity().activeSelf());
    EXPECT_EQ(controller->arrow->anchoredPosition(), Vector2(120, -40));
    EXPECT_NEAR(controller->arrow->localEulerAngles().z, 45, 1e-3f);
    EXPECT_EQ(shown, 1);

    EXPECT_EQ(shop->parent(), &controller->_back->entity());
    EXPECT_EQ(shop->transform().localScale(), Vector3::one());
    EXPECT_EQ(shop->transform().position(), screenPosition);
    ASSERT_NE(shop->GetComponent<TutorialButton>(), nullptr);
    EXPECT_EQ(controller->_catchedButton.get(), shop->GetComponent<TutorialButton>());
    // With a target button, clicking that button closes the pop-up, so the pop-up's own close
    // button is hidden.
    EXPECT_FALSE(controller->_closeButtonGO->activeSelf());

    controller->FreeButton();
    EXPECT_EQ(shop->parent(), toolbar);
    // Map, Shop, Bag: Shop returns to its slot 1 and is not appended at the end.
    EXPECT_EQ(shop->siblingIndex(), 1);
    EXPECT_EQ(shop->transform().position(), screenPosition);
    // The component's removal is checked a frame later, whereas the parent and position are
    // restored at once.
    Step();
    EXPECT_EQ(shop->GetComponent<TutorialButton>(), nullptr);

    // Freeing again finds nothing recorded and leaves the button alone.
    shop->SetSiblingIndex(2);
    controller->FreeButton();
    step->FreeButton();
    EXPECT_EQ(shop->parent(), toolbar);
    EXPECT_EQ(shop->siblingIndex(), 2);
}

TEST_F(Tutorial, ClickingTheLiftedButtonDoesItsJobAndClosesThePopup) {
    Entity* shop = ToolbarButton("Shop");
    controller->ShowStep(MakeStep(shop));
    // Half a second for the opening to run, so the click meets an open pop-up.
    Step(5, 0.1f);
    EXPECT_TRUE(controller->popupAnimtion->_back->entity().activeSelf());
    EXPECT_EQ(PointerEvents::Click(*shop), 2); // the button and the tutorial's
    EXPECT_EQ(pressed, "Shop");
    Step(5, 0.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(controller->popupAnimtion->_back->entity().activeSelf());
}

TEST_F(Tutorial, AStepWithoutAButtonShowsTheOwnCloseButtonAndMayHideThePointer) {
    // A marker position: a hidden pointer must keep it instead of moving to the step's (120, -40).
    controller->arrow->SetAnchoredPosition(Vector2(7, 7));
    TutorialStep* step = MakeStep(nullptr);
    step->show_arrow = false;
    controller->ShowStep(step);
    EXPECT_TRUE(controller->_closeButtonGO->activeSelf());
    EXPECT_FALSE(controller->_catchedButton);
    EXPECT_FALSE(controller->arrow->entity().activeSelf());
    EXPECT_EQ(controller->arrow->anchoredPosition(), Vector2(7, 7));
    // With no target there is nothing to lift, and the result is null, so callers have to expect
    // that.
    EXPECT_EQ(step->CatchButton(controller->_back.get(), [] {}), nullptr);
    EXPECT_EQ(shown, 1);
}

TEST_F(Tutorial, ANewStepFreesTheButtonThePreviousOneLifted) {
    Entity* shop = ToolbarButton("Shop");
    Entity* bag = ToolbarButton("Bag");
    controller->ShowStep(MakeStep(shop));
    // No FreeButton() in between: showing the second step has to release the first step's button
    // by itself.
    controller->ShowStep(MakeStep(bag));
    EXPECT_EQ(shop->parent(), toolbar);
    EXPECT_EQ(shop->siblingIndex(), 1);
    EXPECT_EQ(bag->parent(), &controller->_back->entity());
    controller->FreeButton();
    EXPECT_EQ(bag->parent(), toolbar);
    // This slot also proves the order inside ShowStep(). If Bag were lifted while Shop was still
    // away, its recorded position would be 1, so the earlier button must be back first.
    EXPECT_EQ(bag->siblingIndex(), 2);
}

TEST_F(Tutorial, CatchingALiftedButtonAgainKeepsOneTutorialButtonAndTheFirstRecord) {
    Entity* shop = ToolbarButton("Shop");
    TutorialStep* step = MakeStep(shop);
    int actions = 0;
    TutorialButton* first = step->CatchButton(controller->_back.get(), [&] { ++actions; });
    // Adding 10 here tells the outcomes apart after one click: 1 means the first action was kept,
    // 10 that it was replaced, and 11 that both ran.
    TutorialButton* second = step->CatchButton(controller->_back.get(), [&] { actions += 10; });
    EXPECT_EQ(first, second);
    EXPECT_EQ(shop->GetComponents<TutorialButton>().size(), 1u);
    PointerEvents::Click(*shop);
    EXPECT_EQ(actions, 1);

    step->FreeButton(); // back under the toolbar, not under the backdrop it was lifted to
    EXPECT_EQ(shop->parent(), toolbar);
    EXPECT_EQ(shop->siblingIndex(), 1);
    PointerEvents::Click(*shop);
    EXPECT_EQ(actions, 1); // the action was removed at once
}

// The step goes through the pop-up's own elements: LoadStep() writes it into them and ReadStep()
// builds a new step from what they show. LoadStep() also leaves the step's event alone, unlike
// ShowStep().
TEST_F(Tutorial, ReadStepCapturesWhatLoadStepShows) {
    TutorialStep* authored = MakeStep(nullptr);
    controller->LoadStep(authored);
    EXPECT_FALSE(controller->popupAnimtion->_back->entity().activeSelf()); // a preview: no animation
    EXPECT_EQ(shown, 0);
    TutorialStep* read = controller->ReadStep();
    EXPECT_EQ(read->message, "Open the shop");
    EXPECT_NEAR(read->arrow_value.x, 120, 1e-4f);
    // The angle travels through the pointer's rotation and back, so it is compared with a
    // tolerance.
    EXPECT_NEAR(read->arrow_value.z, 45, 1e-3f);
    EXPECT_TRUE(read->show_arrow);
    EXPECT_EQ(read->popup_position, Vector2(0, 200));

    TutorialStep* copy = runtime().CreateAsset<TutorialStep>("Copy");
    copy->CopyFrom(read);
    // Copying between steps passes the values on directly, so here they must match exactly.
    EXPECT_EQ(copy->Arrow_value(), read->arrow_value);
    EXPECT_EQ(copy->Message(), read->message);
}

} // namespace
