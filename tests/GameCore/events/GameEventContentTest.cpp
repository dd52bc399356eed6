/*
 * Follows a click through authored content to a saved counter and then checks that the count
 * survives a restart. A button raises an event asset, a listener on another entity hears it, and
 * its response increments a savable variable. The test runs two runtimes in turn over the same
 * directory, so the second one starts from what the first one saved.
 */
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Engine;

namespace {

// A stand-in for a UI button: `Click()` raises its authored `onClick`.
class TestButton : public Component {
public:
    void Click() { onClick.Invoke(); }
    SceneEvent<> onClick;
    // The names given here are the ones content uses: "onClick" has to match the key in the scene
    // below for the authored call to be loaded.
    static void Describe(TypeBuilder<TestButton>& t) {
        t.Base<Component>();
        t.Field("onClick", &TestButton::onClick);
        t.Operation("Click", &TestButton::Click);
    }
};

// The two entities never refer to each other; they are connected only because both name the same
// Clicked asset.
const char* kScene = R"({"entities": [
    {"id": "button", "name": "Button", "components": [
        {"type": "Tests.TestButton", "onClick": [
            {"target": {"asset": "Resources/Data/Clicked"}, "method": "Raise"}]}]},
    {"id": "counter", "name": "Counter", "components": [
        {"type": "GameCore.GameEventListener", "_event": {"asset": "Resources/Data/Clicked"},
         "_responce": [{"target": {"asset": "Resources/Data/Clicks"}, "method": "Increment"}]}]}
]})";

// The preferences file lies inside `dir`, so a later runtime on the same directory finds the saved
// values. Fixed clock and seed keep the runs repeatable.
std::unique_ptr<Runtime> Start(const Testing::TempDir& dir) {
    Runtime::Options options;
    options.contentRoot = dir.path().string();
    options.prefs = OpenPrefsFile((dir.path() / "prefs.sqlite").string());
    options.clock = std::make_unique<ManualClock>(DateTime(2026, 3, 14, 9, 30, 0));
    options.seed = 12345;
    return std::make_unique<Runtime>(std::move(options));
}

TEST(GameEventContent, ButtonRaisesEventWhoseListenerIncrementsSavedCounter) {
    Testing::RegisterTypesOnce();
    // Registration must come before the scene is loaded, since the scene names the component by
    // this string.
    TypeRegistry::Instance().Register<TestButton>("Tests.TestButton");
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    dir.Write("scenes/Main.scene.json", kScene);
    dir.Write("Resources/Data/Clicked.asset.json", R"({"type": "GameCore.GameEvent"})");
    dir.Write("Resources/Data/Clicks.asset.json", R"({"type": "GameCore.IntVariable", "isSavable": true})");

    {
        std::unique_ptr<Runtime> runtime = Start(dir);
        ASSERT_TRUE(runtime->LoadScene("Main"));
        auto* button = Entity::FindByName("Button")->GetComponent<TestButton>();
        button->Click();
        button->Click();
        EXPECT_EQ(Resources::Load<GameCore::IntVariable>("Data/Clicks")->value(), 2);
    }
    {
        // The first runtime was destroyed at the end of its block, so the two never have the
        // preferences file open together.
        std::unique_ptr<Runtime> runtime = Start(dir);
        ASSERT_TRUE(runtime->LoadScene("Main"));
        // Still 2 before any new click, so the value can only come from the saved state; one more
        // click makes it 3.
        EXPECT_EQ(Resources::Load<GameCore::IntVariable>("Data/Clicks")->value(), 2);
        Entity::FindByName("Button")->GetComponent<TestButton>()->Click();
        EXPECT_EQ(Resources::Load<GameCore::IntVariable>("Data/Clicks")->value(), 3);
    }
}

} // namespace
