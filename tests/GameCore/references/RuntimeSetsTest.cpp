/*
 * Covers the typed runtime sets and a reference to a UI rectangle. Pasted text is split at
 * separator characters, each piece is parsed, and the values that parse go into the set in order;
 * the int set logs each piece, while the float set stays silent. Sets of engine objects follow the
 * same no-duplicates rule and survive the destruction of a member. The rectangle test loads a
 * small scene of its own, because it needs an entity whose transform is a rectangle.
 */
#include "GameCore/references/AgentRuntimeSet.h"
#include "GameCore/references/AudioClipRuntimeSet.h"
#include "GameCore/references/FloatRuntimeSet.h"
#include "GameCore/references/IntRuntimeSet.h"
#include "GameCore/references/RectTransformReference.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/media/AudioClip.h"
#include "engine/runtime/Content.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;

namespace {

class RuntimeSetsTest : public Engine::Testing::RuntimeFixture {};

TEST_F(RuntimeSetsTest, IntPasteSplitsAtEverySeparatorAndAddsWhatParses) {
    struct Case {
        const char* text;
        std::vector<int> added;
    };
    // In the fourth case 99999999999 does not fit an int and "3a" has a letter after its digits; a
    // piece must parse whole or it is dropped.
    const Case cases[] = {
        {"1\n2\t3,4.5:6;7", {1, 2, 3, 4, 5, 6, 7}},
        {";;1;;", {1}},                   // empty pieces are dropped
        {" 8 , -9,+10", {8, -9, 10}},     // white space and signs
        {"x,2.5,99999999999,3a", {2, 5}}, // "2.5" is two pieces; the rest do not parse
        {"4,4,4", {4}},                   // the set keeps no duplicates
        {"", {}},
    };
    for (const Case& c : cases) {
        // A new set for each case keeps values from one row out of the next.
        auto* set = runtime().CreateAsset<IntRuntimeSet>("Ints");
        set->PasteValues(c.text);
        EXPECT_EQ(set->ToArray(), c.added) << c.text;
    }
}

TEST_F(RuntimeSetsTest, IntPasteLogsEveryPieceAndFollowsAuthoredSeparators) {
    auto* set = runtime().CreateAsset<IntRuntimeSet>("Ints");
    // The authored text replaces the default separators, so the comma becomes an ordinary
    // character: "a,2" is one piece that fails, and its 2 is not added.
    set->separators = "|";
    set->PasteValues("1|a,2");
    EXPECT_EQ(set->ToArray(), std::vector<int>{1});
    EXPECT_EQ(log().Messages(Engine::LogLevel::Info), (std::vector<std::string>{"1 : True", "a,2 : False"}));
}

TEST_F(RuntimeSetsTest, FloatPasteAddsFiniteFloatsSilently) {
    auto* set = runtime().CreateAsset<FloatRuntimeSet>("Floats");
    set->PasteValues("1.5\n2e3\n-0\nnan\ninf\n1e999\nabc");
    // The full stop separates here too, so "1.5" becomes 1 and 5, while "2e3" is a single piece
    // worth 2000. The words nan and inf are left out as not finite, and 1e999 is beyond the range
    // of a float.
    EXPECT_EQ(set->ToArray(), (std::vector<float>{1.0f, 5.0f, 2000.0f, -0.0f}));
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(RuntimeSetsTest, AudioClipAndAgentSetsBehaveAsObjectSets) {
    auto* sounds = runtime().CreateAsset<AudioClipRuntimeSet>("Sounds");
    Engine::AudioClip* howl = Engine::AudioClip::Create("Howl", 1.0f);
    int added = 0;
    sounds->onAddComplete.AddListener([&](Engine::AudioClip*) { ++added; });
    sounds->Add(howl);
    sounds->Add(howl);
    EXPECT_EQ(added, 1);
    sounds->Log();
    EXPECT_EQ(log().entries().back().message, "1 items AudioClip\n------\n" + howl->ToString() + "\n");

    auto* agents = runtime().CreateAsset<QuestEngine::AgentRuntimeSet>("Agents");
    Engine::Entity* deer = Engine::Entity::Create("Deer");
    auto* agent = deer->AddComponent<Engine::NpcAgent>();
    agents->Add(agent);
    EXPECT_TRUE(agents->Contains(agent));
    // The set is not told of this. Code that reads entries of an object set must therefore expect
    // null for a member destroyed in the meantime.
    Engine::DestroyImmediate(deer);
    EXPECT_EQ((*agents)[0], nullptr); // kept as a weak handle
}

TEST_F(RuntimeSetsTest, RectTransformReferenceMovesTheReferencedRect) {
    Engine::Testing::TempDir dir;
    dir.Write("project.json", R"({"productName": "Test", "scenes": ["Main"]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"name": "Panel", "transform": {"type": "Engine.RectTransform", "position": [0, 0, 0]}}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    auto* rect = dynamic_cast<Engine::RectTransform*>(&Engine::Entity::FindByName("Panel")->transform());
    ASSERT_NE(rect, nullptr);

    auto* variable = runtime().CreateAsset<RectTransformVariable>("Panel");
    variable->SetValue(rect);
    RectTransformReference reference;
    // The reference reaches the rectangle through the variable, so the write below must show up on
    // the rectangle itself.
    reference.Variable = Engine::Ref<RectTransformVariable>(variable);
    reference.SetAnchoredPosition(Engine::Vector2(10, 20));
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(10, 20));
    EXPECT_EQ(reference.anchoredPosition(), Engine::Vector2(10, 20));

    // Without a rect: zero and an error, nothing thrown.
    RectTransformReference empty;
    EXPECT_EQ(empty.anchoredPosition(), Engine::Vector2());
    empty.SetAnchoredPosition(Engine::Vector2(1, 1));
    // The read and the write each log one error.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
}

} // namespace
