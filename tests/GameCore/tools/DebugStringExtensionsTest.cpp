/*
 * Pins the exact rich-text strings built for log output: colour wrapping, colours taken from
 * settings, listings of scene event targets and dumps of collections. The plain colour helpers
 * need no runtime, whereas the settings-based ones are tested with and without a settings asset on
 * disk. The listing fixture builds one event with two persistent calls on one receiver, and its
 * tests compose the expected text from the same colour helpers, so a wrong colour there shows up
 * in the earlier tests instead.
 */
#include "GameCore/tools/DebugStringExtensions.h"

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/tools/DebugLogSettings.h"
#include "RuntimeFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;
namespace SE = GameCore::StringExtensions;
namespace DSE = GameCore::DebugStringExtensions;

namespace {

class DebugStringExtensionsTest : public Testing::RuntimeFixture {};

// In the second case 2.0 becomes FF, -1.0 becomes 00, and 0.5 * 255 = 127.5 rounds up to 128, hex
// 80. Empty text still gets its tags.
TEST(StringExtensions, ToColorWrapsTextInBoldAndUpperCaseHexColour) {
    EXPECT_EQ(SE::ToColor("x", DebugLogSettings::DefaultComponentColor), "<b><color=#1F2477>x</color></b>");
    // Channels are clamped to a byte; alpha never shows.
    EXPECT_EQ(SE::ToColor("", Color(2.0f, -1.0f, 0.5f, 0.0f)), "<b><color=#FF0080></color></b>");
}

TEST(StringExtensions, NamedShortcutsUseTheEngineColours) {
    struct Case {
        std::string (*shortcut)(std::string_view);
        const char* hex;
    };
    // The clear entry equals black because only its alpha differs and alpha is not written. Yellow
    // is the engine's FFEB04, not pure FFFF00.
    const Case cases[] = {{SE::black, "000000"}, {SE::blue, "0000FF"},    {SE::clear, "000000"},
                          {SE::cyan, "00FFFF"},  {SE::gray, "808080"},    {SE::grey, "808080"},
                          {SE::green, "00FF00"}, {SE::magenta, "FF00FF"}, {SE::red, "FF0000"},
                          {SE::white, "FFFFFF"}, {SE::yellow, "FFEB04"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.shortcut("t"), std::string("<b><color=#") + c.hex + ">t</color></b>") << c.hex;
}

TEST_F(DebugStringExtensionsTest, WithoutSettingsAssetTheDefaultColoursAreUsed) {
    EXPECT_EQ(DSE::mb("m"), "<b><color=#1F2477>m</color></b>");
    EXPECT_EQ(DSE::so("s"), "<b><color=#363537>s</color></b>");
    EXPECT_EQ(DSE::a("a"), "<b><color=#006633>a</color></b>");
    EXPECT_EQ(DSE::err("e"), "<b><color=#B30000>e</color></b>");
    EXPECT_EQ(DSE::warn("w"), "<b><color=#F8C914>w</color></b>");
}

TEST(DebugStringExtensions, SettingsAssetColoursAreReadAtEveryCall) {
    Testing::RegisterTypesOnce();
    Testing::TempDir dir;
    dir.Write("project.json", "{}");
    // Only ComponentColor is authored, so the same asset shows both an overridden colour and one
    // left at its default.
    dir.Write("Resources/Data/DebugLogSettings.asset.json",
              R"({"type": "GameCore.DebugLogSettings", "ComponentColor": [1, 0, 0, 1]})");
    Runtime::Options options;
    options.contentRoot = dir.path().string();
    Runtime runtime(std::move(options));

    EXPECT_EQ(DSE::mb("m"), "<b><color=#FF0000>m</color></b>");
    EXPECT_EQ(DSE::so("s"), "<b><color=#363537>s</color></b>"); // not authored: the field default
    // Editing the live asset must change the very next string, so the helpers may not keep a
    // colour from an earlier call.
    DebugLogSettings::instance()->ComponentColor = Color::green();
    EXPECT_EQ(DSE::mb("m"), "<b><color=#00FF00>m</color></b>");
}

class Receiver : public Component {
public:
    void Take(int) {}
};

class SceneEventListingTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* entity = Entity::Create("Door");
        receiver = entity->AddComponent<Receiver>();
        // The listing shows the short name, "Receiver", without the "Tests." prefix.
        receiver->SetTypeName("Tests.Receiver");
        PersistentCall open;
        open.target = receiver;
        // Receiver declares no method of this name, yet the listings are expected to show it: they
        // print the text stored in the call.
        open.method = "Open";
        PersistentCall take;
        take.target = receiver;
        take.method = "Take";
        sceneEvent.SetPersistentCalls({open, take});
    }

    Receiver* receiver = nullptr;
    SceneEventInt sceneEvent;
};

TEST_F(SceneEventListingTest, ListsClassNameArgumentAndEveryTarget) {
    const std::string target1 = SE::black("Door") + ": " + DSE::mb("Receiver") + "." + DSE::a("Open") + " \n";
    const std::string target2 = SE::black("Door") + ": " + DSE::mb("Receiver") + "." + DSE::a("Take") + " \n";
    // With an argument the heading continues in red after the colon; without one the colon is
    // followed directly by the line break. The targets follow in the order they were set.
    EXPECT_EQ(DSE::Log(sceneEvent, "3"),
              DSE::a("SceneEventInt") + ":" + SE::red("3") + "\n" + target1 + target2);
    EXPECT_EQ(DSE::Log(sceneEvent), DSE::a("SceneEventInt") + ":\n" + target1 + target2);
    // An event without targets still yields its heading line.
    EXPECT_EQ(DSE::Log(SceneEventVoid()), "<b><color=#006633>SceneEventVoid</color></b>:\n");
}

TEST_F(SceneEventListingTest, DestroyedTargetIsListedAsNull) {
    runtime().DestroyImmediate(&receiver->entity());
    // The substr drops the coloured heading plus two characters, the colon and the line break.
    // Entity and class turn into "null" once the receiver is gone, but the method name survives
    // because it is stored as text in the call.
    EXPECT_EQ(DSE::Log(sceneEvent).substr(DSE::a("SceneEventInt").size() + 2),
              SE::black("null") + ": " + DSE::mb("null") + "." + DSE::a("Open") + " \n" + SE::black("null") +
                  ": " + DSE::mb("null") + "." + DSE::a("Take") + " \n");
}

TEST_F(SceneEventListingTest, LogRetWritesOneLinePerTargetOnlyWithDebug) {
    // The same event comes back by reference whether or not logging is on, so the call can be
    // placed inside an expression.
    EXPECT_EQ(&DSE::LogRet(sceneEvent, false, "3"), &sceneEvent);
    EXPECT_TRUE(log().entries().empty());

    EXPECT_EQ(&DSE::LogRet(sceneEvent, true, "3"), &sceneEvent);
    DSE::LogRet(sceneEvent, true);
    // The colours swap roles compared with Log: here the entity name has the component colour and
    // the class name is black. The event name also carries its argument type.
    const std::string head =
        DSE::a("SceneEventInt<Int>") + " : " + DSE::mb("Door") + "." + SE::black("Receiver") + ".";
    // Two targets times two logging calls make four entries; the call with debug off added none.
    ASSERT_EQ(log().entries().size(), 4u);
    EXPECT_EQ(log().entries()[0].message, head + DSE::a("Open") + "(" + SE::red("3") + ")");
    EXPECT_EQ(log().entries()[1].message, head + DSE::a("Take") + "(" + SE::red("3") + ")");
    EXPECT_EQ(log().entries()[2].message, head + DSE::a("Open") + "()");
    // The entry's context is the receiver, not the event, so a log line leads to the object being
    // called.
    EXPECT_EQ(log().entries()[0].context, receiver->ToString());
}

TEST_F(DebugStringExtensionsTest, CollectionTextCountsTypesAndListsElements) {
    const std::vector<int> numbers{4, 7};
    // The heading gives the element count and the type name Int32 for int, then one line per
    // element. With the flag off the text is only returned.
    EXPECT_EQ(DSE::Log(&numbers, false), "2 items Int32\n------\n4\n7\n");
    EXPECT_TRUE(log().entries().empty());
    // A null collection is reported as "Null" in place of a count, and the element type is still
    // known from the template argument. With the flag on, the whole text goes out as a single
    // message.
    EXPECT_EQ(DSE::Log(static_cast<const std::vector<int>*>(nullptr), true), "Null items Int32\n------\n");
    ASSERT_EQ(log().Messages().size(), 1u);
    EXPECT_EQ(log().Messages()[0], "Null items Int32\n------\n");
}

} // namespace
