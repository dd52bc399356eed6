/*
 * Tests selectors, which turn an authored list of key and data pairs into a lookup that can also
 * be written to at run time. Reads go to the lookup, whereas Keys and Values keep reporting the
 * authored list. Asset selectors rebuild the lookup when enabled, which discards run-time writes;
 * component selectors build it on first use and keep such writes when switched off and on. The
 * tests also settle how repeated, unknown and NaN keys behave, and end with an asset that exposes
 * the engine clock.
 */
#include "GameCore/selectors/SceneTime.h"
#include "GameCore/selectors/Selectors.h"
#include "GameCore/selectors/StringSceneEventSelector.h"
#include "GameCore/selectors/StringStringSelector.h"
#include "GameCore/selectors/TransformSelector.h"
#include "GameCore/selectors/Vector2ActionSelector.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Engine;
using namespace GameCore;

namespace {

// Content with a string selector (a -> x, b -> y) and a selector list naming it.
class SelectorContent : public Testing::RuntimeFixture {
protected:
    // The files are written before the runtime starts, and words is loaded by a path without the
    // "Resources/" prefix. If it does not load, the assertion in SetUp stops the test before its
    // body can use the null pointer.
    void SetUp() override {
        dir.Write("project.json", "{}");
        dir.Write("Resources/Data/Words.asset.json", R"({"type": "GameCore.StringStringSelector", "datas": [
            {"type": "a", "data": "x"}, {"type": "b", "data": "y"}]})");
        dir.Write("Resources/Data/AllSelectors.asset.json",
                  R"({"type": "GameCore.Selectors", "selectors": [{"asset": "Resources/Data/Words"}]})");
        StartRuntime(dir.path().string());
        words = Resources::Load<StringStringSelector>("Data/Words");
        ASSERT_NE(words, nullptr);
    }

    Testing::TempDir dir;
    StringStringSelector* words = nullptr;
};

TEST_F(SelectorContent, RunTimeWritesLiveUntilTheNextEnableStep) {
    EXPECT_EQ(words->GetData("a"), "x");
    // An unknown key gives an empty string, so ContainsKey is what tells a missing key from empty
    // data.
    EXPECT_EQ(words->GetData("c"), "");
    EXPECT_FALSE(words->ContainsKey("c"));

    // Set takes both new and existing keys: "c" is added and "a" is overwritten.
    words->Set("c", "z");
    words->Set("a", "w");
    EXPECT_EQ(words->GetData("c"), "z");
    EXPECT_EQ(words->GetData("a"), "w");
    EXPECT_EQ(words->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(words->Values(), (std::vector<std::string>{"x", "y"}));

    // Enabling builds the lookup afresh from the authored pairs, so "c" disappears and "a" goes
    // back to "x".
    words->OnEnable();
    EXPECT_FALSE(words->ContainsKey("c"));
    EXPECT_EQ(words->GetData("a"), "x");

    words->Set("c", "z");
    // Init on the list has the same effect on the selectors it names. The check works through
    // words because the list refers to the same loaded asset.
    Resources::Load<Selectors>("Data/AllSelectors")->Init();
    EXPECT_FALSE(words->ContainsKey("c"));
}

TEST_F(SelectorContent, AddLogsAnExistingKeyAndKeepsItsValue) {
    words->Add("c", "z");
    EXPECT_EQ(words->GetData("c"), "z");
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
    // Where Set would overwrite, Add refuses a key that is already there, logs one error and
    // leaves "x" in place.
    words->Add("a", "q");
    EXPECT_EQ(words->GetData("a"), "x");
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

class SelectorTest : public Testing::RuntimeFixture {};

TEST_F(SelectorTest, DuplicateAuthoredKeysKeepTheFirstAndLogEachRepeat) {
    auto* selector = runtime().CreateAsset<StringStringSelector>("Dupes");
    // The key "k" comes three times and "j" once, which gives two entries and two errors, one for
    // each repeat of "k".
    selector->datas = {
        {{{}, "k", "first"}}, {{{}, "k", "second"}}, {{{}, "j", "other"}}, {{{}, "k", "third"}}};
    selector->OnEnable();
    EXPECT_EQ(selector->GetData("k"), "first");
    EXPECT_EQ(selector->GetData("j"), "other");
    EXPECT_EQ(selector->Selector().size(), 2u);
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 2u);
}

TEST_F(SelectorTest, Vector2ActionSelectorInvokesOnlyAnExactKey) {
    auto* selector = runtime().CreateAsset<Vector2ActionSelector>("Moves");
    // The list gets its full size first, since GetData hands out addresses of events inside it and
    // growing the vector later could leave those pointers dangling.
    selector->datas.resize(2);
    selector->datas[0].type = Vector2(1, 0);
    selector->datas[1].type = Vector2(0, 1);
    int right = 0, up = 0;
    selector->datas[0].data.AddListener([&] { ++right; });
    selector->datas[1].data.AddListener([&] { ++up; });
    // The pairs were filled in after the asset was created, so the lookup has to be built now.
    selector->OnEnable();

    selector->Invoke(Vector2(1, 0));
    // Keys are compared exactly: 1.0001 is not rounded to 1, and a key without an entry does
    // nothing.
    selector->Invoke(Vector2(1.0001f, 0));
    selector->Invoke(Vector2(5, 5));
    EXPECT_EQ(right, 1);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(selector->GetData(Vector2(0, 1)), &selector->datas[1].data);
    EXPECT_EQ(selector->GetData(Vector2(2, 2)), nullptr);
}

// A NaN compares with nothing: ordered with `<` alone, such a key would be equivalent to every key.
TEST_F(SelectorTest, Vector2KeysWithANaNMatchNothingAndReplaceNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* selector = runtime().CreateAsset<Vector2ActionSelector>("Moves");
    selector->datas.resize(2);
    selector->datas[0].type = Vector2(1, 2);
    selector->datas[1].type = Vector2(nan, 5); // an authored NaN key is reported and left out
    int authored = 0;
    selector->datas[0].data.AddListener([&] { ++authored; });
    selector->datas[1].data.AddListener([&] { ++authored; });
    selector->OnEnable();
    EXPECT_EQ(selector->Selector().size(), 1u);
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);

    SceneEventVoid other;
    // The keys have NaN in both places, in either one next to a matching half of (1, 2), and in
    // the same spot as the authored key, which must not match even itself.
    for (const Vector2 key : {Vector2(nan, nan), Vector2(nan, 2), Vector2(1, nan), Vector2(nan, 5)}) {
        EXPECT_FALSE(selector->ContainsKey(key)) << key.x << ", " << key.y;
        EXPECT_EQ(selector->GetData(key), nullptr);
        selector->Invoke(key);
        selector->Set(key, &other);
        selector->Add(key, &other);
    }
    EXPECT_EQ(authored, 0);
    EXPECT_EQ(selector->Selector().size(), 1u);
    EXPECT_EQ(selector->GetData(Vector2(1, 2)), &selector->datas[0].data);
    // One error comes from the authored key, and each of the four keys adds one for Set and one
    // for Add: 1 + 4 * 2 = 9. The lookups and Invoke log nothing.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 9u);
    // Signed zeros are the same exact number.
    EXPECT_TRUE(selector->ContainsKey(Vector2(1, 2)));
    // This entry is stored under (-0, 0) and read back with (0, -0), so the sign of a zero plays
    // no part in the match.
    selector->Set(Vector2(-0.0f, 0), &other);
    EXPECT_EQ(selector->GetData(Vector2(0, -0.0f)), &other);
}

TEST_F(SelectorTest, ComponentSelectorBuildsOnFirstUseAndKeepsRunTimeWrites) {
    Entity* entity = Entity::Create("Doors");
    auto* selector = entity->AddComponent<StringSceneEventSelector>();
    selector->datas.resize(1);
    selector->datas[0].type = "open";
    int opened = 0;
    selector->datas[0].data.AddListener([&] { ++opened; });

    // Nothing has enabled or initialised the selector by hand after its pairs were filled in; this
    // first call builds the lookup.
    selector->Invoke("open");
    selector->Invoke("close");
    EXPECT_EQ(opened, 1);

    SceneEventVoid other;
    selector->Set("close", &other);
    // Going off and on again must not rebuild the lookup, or the "close" entry written at run time
    // would be lost.
    entity->SetActive(false);
    entity->SetActive(true);
    EXPECT_EQ(selector->GetData("close"), &other);
    EXPECT_EQ(selector->Keys(), std::vector<std::string>{"open"});
}

// An enumeration declared by the test itself shows that the selector template takes key types it
// knows nothing about.
enum class Slot { Head, Tail };

TEST_F(SelectorTest, TransformSelectorSelectsByAGameEnumeration) {
    Entity* entity = Entity::Create("Points");
    Entity* head = Entity::Create("HeadPoint");
    auto* selector = entity->AddComponent<TransformSelector<Slot>>();
    selector->datas.resize(1);
    selector->datas[0].type = Slot::Head;
    selector->datas[0].data = &head->transform();
    EXPECT_EQ(selector->GetData(Slot::Head).get(), &head->transform());
    // A key without an entry gives an empty handle, which tests as false.
    EXPECT_FALSE(selector->GetData(Slot::Tail));
}

TEST_F(SelectorTest, SceneTimeExposesTheClock) {
    auto* sceneTime = runtime().CreateAsset<SceneTime>("Clock");
    // Five frames of 0.1 s bring the clock to 0.5, while deltaTime reports the last frame alone.
    Step(5, 0.1f);
    EXPECT_NEAR(sceneTime->_Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(sceneTime->deltaTime(), 0.1f, 1e-6f);
    sceneTime->SetTimeScale(0.5f);
    EXPECT_EQ(sceneTime->TimeScale(), 0.5f);
    // The asset holds no scale of its own: the value set through it is the engine's global time
    // scale.
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

} // namespace
