/*
 * Checks three small building blocks that act on entities or events: the activator asset, the
 * selector that maps an enumeration key to an authored event, and the action that raises its own
 * event. Results are read from the entity's active state, from what the listeners recorded and
 * from the error log, since wrong use is expected to be reported and otherwise have no effect.
 */
#include "GameCore/actions/EntityActivator.h"

#include "GameCore/actions/EnumActionSelector.h"
#include "GameCore/actions/TestAction.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace GameCore;

namespace {

using EntityActivatorTest = Engine::Testing::RuntimeFixture;

TEST_F(EntityActivatorTest, ActivatesAndDeactivatesAndRefusesThePlainInvokes) {
    auto* activator = runtime().CreateAsset<EntityActivator>("Switch");
    Engine::Entity* lamp = Engine::Entity::Create("Lamp");
    activator->Deactivate(lamp);
    EXPECT_FALSE(lamp->activeSelf());
    activator->Activate(lamp);
    EXPECT_TRUE(lamp->activeSelf());

    // The lamp is on at this point, so its state afterwards shows that neither call switched it
    // off; the two errors are one for each call.
    activator->Invoke();
    activator->InvokeWithGO(lamp);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log().Contains("Invoke is not supported"));
}

// Two separate enumerations, so that a key of the wrong one can be put in the selector's list.
class Weather : public EnumScriptable {};
class Season : public EnumScriptable {};
class WeatherActionSelector final : public EnumActionSelector<Weather> {};

// Keys pick their authored event; a key without an entry, a repeated key and an entry of another
// enumeration are reported; the indexer hands out a callback for the key.
TEST_F(EntityActivatorTest, EnumActionSelectorInvokesTheEventOfTheKey) {
    auto* rain = runtime().CreateAsset<Weather>("Rain");
    auto* sun = runtime().CreateAsset<Weather>("Sun");
    auto* fog = runtime().CreateAsset<Weather>("Fog");
    auto* winter = runtime().CreateAsset<Season>("Winter");
    auto* selector = Engine::Entity::Create("Sky")->AddComponent<WeatherActionSelector>();
    std::vector<std::string> heard;
    // Entries 0 and 1 are valid, entry 2 repeats the key of entry 0 and entry 3 has a key from the
    // other enumeration. The first entry of a repeated key wins, so "rain again" must not be
    // heard.
    selector->actions.resize(4);
    selector->actions[0].type = rain;
    selector->actions[0].action.AddListener([&] { heard.push_back("rain"); });
    selector->actions[1].type = sun;
    selector->actions[1].action.AddListener([&] { heard.push_back("sun"); });
    selector->actions[2].type = rain;
    selector->actions[2].action.AddListener([&] { heard.push_back("rain again"); });
    selector->actions[3].type = winter;

    selector->Invoke(rain);
    (*selector)[sun]();
    EXPECT_EQ(heard, (std::vector<std::string>{"rain", "sun"}));
    EXPECT_TRUE(log().Contains("listed more than once"));
    EXPECT_TRUE(log().Contains("not of the selector's type"));

    // Cleared so that the two errors counted below come from the unlisted key and the null key
    // alone, not from the faulty entries reported above.
    log().Clear();
    selector->Invoke(fog);
    selector->Invoke(nullptr);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log().Contains("no action is authored for Fog"));
}

TEST_F(EntityActivatorTest, TestActionInvokesItsEvent) {
    auto* test = Engine::Entity::Create("Tester")->AddComponent<TestAction>();
    int calls = 0;
    test->action.AddListener([&] { ++calls; });
    // The listener counts calls, so raising the event twice would fail as surely as not raising
    // it.
    test->Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
