/*
 * Loads a small UI scene from JSON and drives its widgets through PointerEvents, as a player's
 * pointer would, or through their setters. The fixture writes the project to a temporary
 * directory, starts the runtime on it and keeps the canvas, from which the tests look up widgets
 * by name. Frames are stepped only where time matters, for scroll inertia and tweens. A second
 * fixture at the end builds UI entities in code, without the scene.
 */
#include "engine/core/Entity.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// Records the pointer events it receives.
class PointerRecorder : public Component, public IPointerClickHandler, public IDragHandler {
public:
    std::vector<std::string> calls;
    void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
    void OnDrag(PointerEventData& data) override {
        // Only the horizontal part is kept, cut to a whole number.
        calls.push_back("drag " + std::to_string(int(data.delta.x)));
    }
};

// A 800x600 canvas with its origin at the bottom-left corner; a button in the middle, a toggle, a
// slider and a scroll view; a popup that covers the button, drawn later (on top).
const char* kScene = R"({"entities": [
  {"id": "canvas", "name": "Canvas",
   "transform": {"type": "Engine.RectTransform", "position": [400, 300, 0], "sizeDelta": [800, 600]},
   "children": [
     {"id": "button", "name": "Play",
      "transform": {"type": "Engine.RectTransform", "position": [0, 0, 0], "sizeDelta": [200, 80]},
      "components": [{"type": "Engine.Image", "id": "buttonImage", "color": [1, 0, 0, 1]},
                     {"type": "Engine.Button", "targetGraphic": {"ref": "buttonImage"}}]},
     {"name": "Toggle", "transform": {"type": "Engine.RectTransform", "position": [-300, 200, 0]},
      "components": [{"type": "Engine.Toggle", "isOn": false}]},
     {"name": "Volume", "components": [{"type": "Engine.Slider", "minValue": 0, "maxValue": 10, "value": 14}]},
     {"name": "Scroll",
      "transform": {"type": "Engine.RectTransform", "position": [300, -200, 0], "sizeDelta": [150, 150]},
      "components": [{"type": "Engine.Image"},
                     {"type": "Engine.ScrollRect", "content": {"ref": "content"}, "vertical": false}],
      "children": [{"id": "content", "name": "Content",
                    "transform": {"type": "Engine.RectTransform", "sizeDelta": [600, 150]}}]},
     {"name": "Label", "components": [{"type": "Engine.RichLabel", "text": "Get <sprite name=\"coin\"> 5"}]},
     {"name": "Popup", "active": false,
      "transform": {"type": "Engine.RectTransform", "sizeDelta": [400, 300]},
      "components": [{"type": "Engine.Image"}, {"type": "Engine.CanvasGroup"}]}
   ]}]})";

class WidgetsTest : public Testing::RuntimeFixture {
protected:
    Testing::TempDir dir;
    Entity* canvas = nullptr;
    void SetUp() override {
        // Both files must exist before StartRuntime, which gets the directory as its project, and
        // the scene name must match the file name. A failed ASSERT here keeps the test body from
        // running with a null canvas.
        dir.Write("project.json", R"({"productName": "Test", "scenes": ["Main"]})");
        dir.Write("scenes/Main.scene.json", kScene);
        StartRuntime(dir.path().string());
        ASSERT_TRUE(runtime().LoadScene("Main"));
        canvas = Entity::FindByName("Canvas");
        ASSERT_NE(canvas, nullptr);
    }
    // The result of Find is dereferenced at once, so the name has to match an entity in the scene
    // above. Inactive ones count too: the tests get "Popup" this way.
    Entity& Child(const char* name) { return *canvas->Find(name); }
};

TEST_F(WidgetsTest, ClickReachesEveryHandlerOnTheEntity) {
    Entity& play = Child("Play");
    auto* recorder = play.AddComponent<PointerRecorder>();
    int clicks = 0;
    play.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The return value counts the handlers that were reached: the Button and the recorder on the
    // same entity.
    EXPECT_EQ(PointerEvents::Click(play), 2);
    EXPECT_EQ(PointerEvents::ClickAt(Vector2(450, 320)), &play); // inside the 200x80 button at (400, 300)
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"click", "click"}));
    // The button spans x from 300 to 500, so 520 misses it. The popup is still inactive and the
    // canvas has no graphic, so nothing else is hit.
    EXPECT_EQ(PointerEvents::ClickAt(Vector2(520, 300)), nullptr); // outside it

    // Disabling the button silences its own onClick only; the click is still delivered to the
    // entity, so the recorder gets a third one.
    play.GetComponent<Button>()->SetInteractable(false);
    PointerEvents::Click(play);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(recorder->calls.size(), 3u);
    // The "buttonImage" reference in the scene has to resolve to the Image on this same entity.
    EXPECT_EQ(play.GetComponent<Button>()->targetGraphic(), play.GetComponent<Image>());
}

TEST_F(WidgetsTest, TopmostHitWinsUnlessItsGroupLetsPointersThrough) {
    Entity& play = Child("Play");
    Entity& popup = Child("Popup");
    int clicks = 0;
    play.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    popup.SetActive(true);
    // The popup spans 200 to 600 by 150 to 450, so it covers the button's centre, and as a later
    // child it lies on top.
    EXPECT_EQ(PointerEvents::Raycast(Vector2(400, 300)), &popup);
    PointerEvents::ClickAt(Vector2(400, 300));
    // The popup has no click handler, yet it takes the hit; the click does not fall through to the
    // button.
    EXPECT_EQ(clicks, 0);
    popup.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    PointerEvents::ClickAt(Vector2(400, 300));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ToggleAndSliderNotifyOnlyOnRealChanges) {
    auto* toggle = Child("Toggle").GetComponent<Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    // The silent setter turns the toggle on, so SetIsOn(true) changes nothing and the click is the
    // only change reported, from on to off.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    PointerEvents::Click(Child("Toggle"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(states, std::vector<bool>{false});

    auto* slider = Child("Volume").GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 10); // clamped at load
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // After the silent 3, setting -5 clamps to 0 and is reported as 0. Setting 0 again is no
    // change, and 0.25 of the range 0 to 10 gives 2.5.
    slider->SetValueWithoutNotify(3);
    slider->SetValue(-5);
    slider->SetValue(0);
    slider->SetNormalizedValue(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0, 2.5f}));
}

TEST_F(WidgetsTest, RectTransformPlacesByAnchorsAndPivot) {
    auto* content = dynamic_cast<RectTransform*>(&Child("Scroll").Find("Content")->transform());
    ASSERT_NE(content, nullptr);
    // With both anchors at the parent's top-left corner the rect does not stretch, so its size is
    // exactly sizeDelta, 600 by 150.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(0, 1));
    content->SetPivot(Vector2(0, 1));
    content->SetAnchoredPosition(Vector2(10, -5));
    // Parent rect is 150x150 around its pivot: top-left corner at (-75, 75).
    EXPECT_EQ(content->localPosition(), Vector3(-65, 70, 0));
    EXPECT_EQ(content->anchoredPosition(), Vector2(10, -5));
    EXPECT_EQ(content->position(), Vector3(400 + 300 - 65, 300 - 200 + 70, 0));
    // The rect is measured from the pivot. With the pivot at the top-left, it reaches from 0 to
    // the right and down to -150.
    const Rect r = content->rect();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, -150);
    EXPECT_EQ(r.width, 600);
}

TEST_F(WidgetsTest, ScrollViewDragsAlongAllowedAxesAndCoastsWithInertia) {
    Entity& scroll = Child("Scroll");
    auto* view = scroll.GetComponent<ScrollRect>();
    auto* content = view->content();
    // The drag starts at the view's centre, 400 + 300 by 300 - 200. The content is 600 wide in a
    // view of 150, so it can move 225 either way and -60 stays clear of the limits.
    EXPECT_EQ(PointerEvents::DragAt(Vector2(700, 100), Vector2(640, 130), 3), &scroll);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-60, 0)); // vertical moves are dropped
    EXPECT_FALSE(view->dragging());

    // The second drag is sent piece by piece so that a frame passes between the move and the
    // release; the velocity is checked after that frame.
    PointerEvents::BeginDrag(scroll);
    PointerEvents::Drag(scroll, PointerEventData{{}, Vector2(-10, 0), 0});
    Step(1, 0.02f);
    EXPECT_LT(view->velocity().x, 0);
    PointerEvents::EndDrag(scroll);
    // Read after the release, so further movement to the left can only come from inertia.
    const float before = content->anchoredPosition().x;
    Step(5, 0.02f);
    EXPECT_LT(content->anchoredPosition().x, before);
    view->StopMovement();
    EXPECT_EQ(view->velocity(), Vector2::zero());
}

TEST_F(WidgetsTest, RichLabelKeepsInlineSpriteTagsAndWidgetsTween) {
    // The label must hand back the sprite tag untouched, neither stripped nor replaced.
    EXPECT_EQ(Child("Label").GetComponent<RichLabel>()->text(), "Get <sprite name=\"coin\"> 5");
    auto* group = Child("Popup").GetComponent<CanvasGroup>();
    auto* image = Child("Play").GetComponent<Image>();
    auto* rect = dynamic_cast<RectTransform*>(&Child("Play").transform());
    // Tweens on three kinds of target run side by side for half of their 1 s. The popup is
    // inactive, yet its fade has to advance.
    Tweens::Fade(*group, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(*image, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::AnchorPos(*rect, Vector2(10.4f, 0), 1, true).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // Half way from 1 to 0.5. The fade may change only alpha, so red stays at 1.
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_EQ(image->color().r, 1);
    // Unsnapped, the position would be 10.4 * 0.5 = 5.2.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 0)); // snapped to whole units
    image->SetFillAmount(3);
    // Fill amounts above 1 are clamped.
    EXPECT_EQ(image->fillAmount(), 1);
}

// Kept apart from WidgetsTest so that no scene is loaded and the hierarchy consists of what the
// test creates.
class WidgetsCode : public Testing::RuntimeFixture {};

TEST_F(WidgetsCode, EntitiesWithARectTransformCanBeBuiltInCode) {
    // The kind of transform is chosen when the entity is created. transform() is typed as the
    // base, so the casts below are what prove that a RectTransform is there.
    Entity* canvas = Entity::CreateWith<RectTransform>("Canvas");
    Entity* icon = Entity::CreateWith<RectTransform>("Icon", canvas);
    auto* rect = dynamic_cast<RectTransform*>(&icon->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->typeName(), "Engine.RectTransform");
    EXPECT_EQ(icon->parent(), canvas);
    EXPECT_TRUE(icon->activeInHierarchy());
    rect->SetAnchoredPosition(Vector2(10, 20));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    // Clones keep the kind of transform.
    Entity* copy = Instantiate(*icon);
    EXPECT_NE(dynamic_cast<RectTransform*>(&copy->transform()), nullptr);
}

} // namespace
} // namespace Engine
