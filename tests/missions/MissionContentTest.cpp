/*
 * Writes a small project of JSON assets and one scene to a temporary folder, loads it in the
 * runtime and plays its mission to the end, so field names, asset paths and references are
 * exercised along with the mission logic. Most results are read from IntVariable assets that the
 * scene's own wiring increments, not from listeners added in code. The controller type is
 * registered and the files are written before the runtime starts; the scene is then loaded and
 * stepped once before anything is checked. Tasks are completed by hand, and Continue releases the
 * mission after the reward.
 */
#include "FirstMissionController.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "missions/flow/EmptyMission.h"
#include "missions/flow/EmptyTask.h"
#include "missions/flow/MissionsSystem.h"
#include "missions/rewards/RewardCountRuntimeSet.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// The events every task needs, the reward plumbing, and a task with the given extra fields.
std::string Task(const std::string& id, const std::string& name, const std::string& extra = {}) {
    // The entity takes the id itself and its component the id plus "c", so "look" yields "look"
    // and "lookc" and the two stay distinct. The extra text lands right behind the last field, so
    // it has to begin with a comma; left empty, the JSON is still valid. The entity is inactive
    // because starting the task is what switches it on.
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "active": false, "components": [
        {"type": "QuestEngine.EmptyTask", "id": ")" +
           id + R"(c",
         "_onTaskStartedGameEvent": {"asset": "Resources/Data/TaskStarted"},
         "_onTaskProgressGameEvent": {"asset": "Resources/Data/TaskProgress"},
         "_onTaskCompleteGameEvent": {"asset": "Resources/Data/TaskComplete"},
         "_onTaskConfirmedGameEvent": {"asset": "Resources/Data/TaskConfirmed"},
         "_getReward": {"asset": "Resources/Data/GetReward"},
         "_lastReward": {"asset": "Resources/Data/LastReward"},
         "_isMissionReward": {"asset": "Resources/Data/IsMissionReward"})" +
           extra + "}]}";
}

// The whole flow from content: the system picks the test controller, whose mission runs an empty
// task, then a rewarding one; the wiring counts starts, confirmations, rewards and completions, and
// the completed mission makes the system choose again.
const std::string kScene = R"({"entities": [
    {"id": "system", "name": "Missions", "components": [
        {"type": "QuestEngine.MissionsSystem", "id": "sys", "ConfirmOnStart": true,
         "_onMissionComplete": [
            {"target": {"asset": "Resources/Data/MissionsCompleted"}, "method": "Increment"},
            {"target": {"ref": "sys"}, "method": "ChooseMission"}]}],
     "children": [
        {"name": "Exploration", "components": [{"type": "Tests.FirstMissionController"}],
         "children": [
            {"name": "Walk", "components": [{"type": "QuestEngine.EmptyMission"}],
             "children": [)" +
                           Task("look", "Look around") + ",\n" + Task("fetch", "Fetch", R"(, "_rewards": [
                 {"_reward": {"asset": "Resources/Data/Coin"}, "_count": 4}],
                 "_onTaskStarted": [{"target": {"asset": "Resources/Data/FetchStarts"}, "method": "Increment"}])") +
                           R"(]}]}]},
    {"name": "Listeners", "components": [
        {"type": "QuestEngine.GameEventListenerITask", "Event": {"asset": "Resources/Data/TaskConfirmed"},
         "Responce": [{"target": {"asset": "Resources/Data/Confirmations"}, "method": "Increment"}]},
        {"type": "GameCore.GameEventListener", "_event": {"asset": "Resources/Data/GetReward"},
         "_responce": [{"target": {"asset": "Resources/Data/RewardsGiven"}, "method": "Increment"}]}]}
]})";

class MissionContent : public Testing::RuntimeFixture {};

TEST_F(MissionContent, SystemRunsAuthoredMissionsThroughTheirWiring) {
    // The scene refers to the controller by this string, so the name has to be registered before
    // the scene is loaded and must match the "type" written there.
    TypeRegistry::Instance().Register<MissionTests::FirstMissionController>("Tests.FirstMissionController");
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    dir.Write("scenes/Main.scene.json", kScene);
    // These names have to match the asset paths that Task() writes into each task.
    for (const char* event : {"TaskStarted", "TaskProgress", "TaskComplete", "TaskConfirmed"})
        dir.Write(std::string("Resources/Data/") + event + ".asset.json",
                  R"({"type": "QuestEngine.GameEventITask"})");
    dir.Write("Resources/Data/GetReward.asset.json", R"({"type": "GameCore.GameEvent"})");
    dir.Write("Resources/Data/LastReward.asset.json", R"({"type": "QuestEngine.RewardCountRuntimeSet"})");
    dir.Write("Resources/Data/IsMissionReward.asset.json", R"({"type": "GameCore.BoolVariable"})");
    // No start value is given, and the checks below count from zero.
    for (const char* counter : {"Coins", "MissionsCompleted", "Confirmations", "RewardsGiven", "FetchStarts"})
        dir.Write(std::string("Resources/Data/") + counter + ".asset.json",
                  R"({"type": "GameCore.IntVariable"})");
    // The price of 5 and the count of 4 in the scene's reward entry together give the 20 coins
    // expected below.
    dir.Write("Resources/Data/Coin.asset.json", R"({"type": "QuestEngine.RewardType", "_price": 5,
        "_countVariable": {"asset": "Resources/Data/Coins"}})");

    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    // The system makes its choice in its first frame, so there is no current controller to look at
    // before this step.
    Step();
    // Load takes paths relative to "Resources/", so "Data/Coins" finds
    // Resources/Data/Coins.asset.json. The value is fetched anew at each call and shows the state
    // at that moment.
    auto counter = [](const char* name) {
        return Resources::Load<GameCore::IntVariable>(std::string("Data/") + name)->value();
    };

    auto* system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
    ASSERT_NE(system->Current(), nullptr);
    // Current() is the controller, so the name is that of its entity, not "Walk", which carries
    // the mission.
    EXPECT_EQ(system->Current()->entity().name(), "Exploration");
    auto* mission = system->Current()->entity().GetComponentInChildren<EmptyMission>(true);
    ASSERT_EQ(mission->Tasks().size(), 2u);
    auto* look = dynamic_cast<EmptyTask*>(mission->Tasks()[0]);
    auto* fetch = dynamic_cast<EmptyTask*>(mission->Tasks()[1]);
    EXPECT_TRUE(look->entity().activeInHierarchy());
    // Nothing here called ConfirmTask: ConfirmOnStart in the scene confirmed the first task, and
    // the listener on TaskConfirmed counted it.
    EXPECT_EQ(counter("Confirmations"), 1);

    // Without rewards there is nothing to wait for, so completing this task starts the next one
    // within the same call.
    look->CompleteTask();
    EXPECT_TRUE(fetch->running());
    EXPECT_EQ(counter("FetchStarts"), 1);
    fetch->CompleteTask();
    EXPECT_EQ(counter("RewardsGiven"), 1);
    EXPECT_TRUE(Resources::Load<GameCore::BoolVariable>("Data/IsMissionReward")->value());
    auto* lastReward = Resources::Load<RewardCountRuntimeSet>("Data/LastReward");
    // One entry, although it stands for four coins: the set holds reward entries, not single
    // units.
    ASSERT_EQ(lastReward->Count(), 1);
    // What the reward display does once the icons landed.
    (*lastReward)[0]->Get();
    EXPECT_EQ(counter("Coins"), 20);
    // The last task is done, but its reward holds the mission open until Continue.
    EXPECT_EQ(counter("MissionsCompleted"), 0);

    // Ends the mission and so runs the two calls wired to _onMissionComplete: the counter goes up
    // and the system chooses again.
    system->Continue();
    EXPECT_EQ(counter("MissionsCompleted"), 1);
    // The completion's wiring chose again: the mission runs from its first task.
    EXPECT_TRUE(look->running());
    EXPECT_EQ(mission->taskIndex(), 0);
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
