/*
 * Checks how side missions are drawn at random and how one drawn task makes up a whole mission
 * run. The controller draws among missions whose requirements hold, the mission draws one of its
 * tasks, and completing that task completes the mission. The tests drive this loop through the
 * controller or the system and read the recorded events and running tasks. Seeds are fixed before
 * the draws that matter, so each run repeats the same sequence.
 */
#include "missions/controllers/SideMission.h"

#include "ControllerWorld.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/random/Random.h"
#include "missions/controllers/SideMissionController.h"
#include "missions/requirements/LevelRequirement.h"

#include <gtest/gtest.h>
#include <map>

using namespace Engine;
using namespace QuestEngine;
using ControllerTests::Lines;

namespace {

class SideMissions : public ControllerTests::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
        level->SetValue(1);
        side = AddController<SideMissionController>("Side");
    }
    // Gates a mission on the player level.
    void NeedLevel(AMission* mission, int needed) {
        auto* requirement = mission->entity().AddComponent<LevelRequirement>();
        requirement->_playerlevel = level;
        requirement->_neededLevel = needed;
        // AddMission validated the mission before this requirement existed, so it is validated
        // again to take it into account.
        mission->OnValidate();
    }

    GameCore::IntVariable* level = nullptr;
    SideMissionController* side = nullptr;
};

TEST_F(SideMissions, ThePoolHoldsOnlyMissionsWhoseRequirementsHold) {
    AddMission<SideMission>(side, "A", {"a"});
    AddMission<SideMission>(side, "B", {"b"});
    // The player level is 1, so a needed level of 2 keeps this mission out of the draw.
    NeedLevel(AddMission<SideMission>(side, "Locked", {"l"}), 2);
    Activate();
    Random::InitState(11);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 60; ++i) {
        side->ChooseMission();
        ++chosen[Name(side->Current())];
        // The drawn mission is finished before the next draw, so each round begins with no task
        // running.
        CompleteRunningTask();
    }
    EXPECT_EQ(chosen.count("Locked"), 0u);
    // Two open missions over 60 rounds average 30 draws each. The bound of 15 leaves room for
    // chance but catches a draw that strongly favours one.
    EXPECT_GT(chosen["A"], 15);
    EXPECT_GT(chosen["B"], 15);

    level->SetValue(0); // nothing else holds either once the level requirement is on every mission
    for (AMission* m : side->missionsPool())
        NeedLevel(m, 1);
    // At level 0 the requirement of 1 fails for the open missions and the requirement of 2 still
    // fails for "Locked", so nothing qualifies.
    EXPECT_FALSE(side->CheckRequriments());
}

TEST_F(SideMissions, AControllerWithoutHoldingMissionsDoesNotQualify) {
    NeedLevel(AddMission<SideMission>(side, "Locked", {"l"}), 5);
    EXPECT_FALSE(side->CheckRequriments());
    // Choosing without first asking whether the controller qualifies must start nothing and log a
    // single error.
    side->ChooseMission();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

TEST_F(SideMissions, ADrawnTaskRunsAloneIsConfirmedAndCompletesTheMissionOnce) {
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarding tasks" : "tasks without rewards");
        const std::string suffix = rewarded ? "$" : "";
        auto* mission =
            AddMission<SideMission>(side, rewarded ? "R" : "P", {"x" + suffix, "y" + suffix, "z" + suffix});
        // The system is switched on once, in the first pass. The second pass adds its mission to a
        // system that is already running.
        if (!rewarded) Begin();
        // Setting the list directly leaves this pass's mission as the only candidate, so the
        // mission of the earlier pass cannot be drawn.
        side->missions = {mission};
        Random::InitState(3);
        // In the first pass Begin has already made a choice, so its recorded lines are dropped
        // before the one under test.
        lines.clear();
        side->ChooseMission();
        const Lines running = RunningTasks();
        ASSERT_EQ(running.size(), 1u);

        system->ConfirmTask();
        EXPECT_EQ(lines.back(), "confirmed:" + running[0]); // the running task, whichever was drawn

        CompleteRunningTask();
        system->Continue(); // a rewarding task does not hold a side mission
        EXPECT_EQ(Count("complete:" + Name(mission)), 1);
        EXPECT_TRUE(RunningTasks().empty());

        lines.clear();
        // With the mission complete, neither a late confirmation nor a request for the next task
        // may record anything or start one of the two undrawn tasks.
        system->ConfirmTask();
        mission->StartNextTask();
        EXPECT_TRUE(lines.empty());
    }
}

// As authored: the system chooses again when a mission completes, and one rewarding task continues
// the system from its own completion, which comes after that choice. Each completed task completes
// exactly its own mission once, and exactly one task runs afterwards.
TEST_F(SideMissions, AContinueAfterTheNextChoiceNeitherCompletesNorStrandsTheNextMission) {
    AddMission<SideMission>(side, "Apples", {"apple$"});
    auto* hunt = AddMission<SideMission>(side, "Hunt", {"kill$"});
    // This runs inside the task's own completion, so the system is told to continue while that
    // completion is still being handled.
    dynamic_cast<AMonoTask*>(hunt->Tasks().front())->_onTaskComplete.AddListener([this](ITask*) {
        system->Continue();
    });
    system->_onMissionComplete.AddListener([this](IMission*) { system->ChooseMission(); });
    Random::InitState(7);
    Begin();
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const Lines running = RunningTasks();
        ASSERT_EQ(running.size(), 1u);
        // Each mission has one task, so the name of the running task tells which mission must
        // complete in this round.
        const std::string owner = running[0] == "kill$" ? "Hunt" : "Apples";
        lines.clear();
        CompleteRunningTask();
        EXPECT_EQ(Count("complete:" + owner), 1);
        EXPECT_EQ(Count("complete:" + std::string(owner == "Hunt" ? "Apples" : "Hunt")), 0);
        // The next choice may land on either mission, so the starts are added up: exactly one of
        // the two must have begun.
        EXPECT_EQ(Count("started:Hunt") + Count("started:Apples"), 1);
    }
}

TEST_F(SideMissions, EveryTaskIsDrawnOncePerCycleAndNeverTwiceInARow) {
    auto* mission = AddMission<SideMission>(side, "M", {"x", "y", "z"});
    int completions = 0;
    mission->_onMissionComplete.AddListener([&](IMission*) { ++completions; });
    Activate();
    Random::InitState(5);
    Lines drawn;
    // Nine draws from three tasks make three full cycles.
    for (int i = 0; i < 9; ++i) {
        side->ChooseMission();
        drawn.push_back(RunningTasks().at(0));
        CompleteRunningTask();
    }
    for (size_t cycle = 0; cycle < 3; ++cycle) {
        Lines one(drawn.begin() + static_cast<long>(3 * cycle),
                  drawn.begin() + static_cast<long>(3 * cycle + 3));
        // Sorting removes the random order within a cycle, leaving only whether each task came up
        // exactly once.
        std::sort(one.begin(), one.end());
        EXPECT_EQ(one, (Lines{"x", "y", "z"})) << cycle;
    }
    // The check above already rules out repeats inside a cycle, so this adds the borders, such as
    // draw 2 against draw 3, where a new cycle could begin with the task that ended the last one.
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NE(drawn[i], drawn[i - 1]);
    // Each run completes the mission after a single task, so nine draws give nine completions, not
    // three.
    EXPECT_EQ(completions, 9);
}

} // namespace
