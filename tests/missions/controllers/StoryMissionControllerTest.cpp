/*
 * Sets a chain of five numbered story missions beside an exploration controller and checks which
 * mission the system starts for a given number. The number is one-based: 1 to 5 name a mission, 6
 * means the chain is finished, and 0 or less is an error. Each chain test sets it before a mission
 * is chosen, and `lines` then records starts, completions and the story's own event in the order
 * they happen. Where a test needs a follow-up mission, it adds a listener that calls
 * ChooseMission() on completion, and CompleteRunningTask() drives the chain on.
 */
#include "missions/controllers/StoryMissionController.h"

#include "ControllerWorld.h"
#include "GameCore/variables/IntVariable.h"
#include "missions/controllers/ExporeMissonsController.h"
#include "missions/controllers/StoryMission.h"
#include "missions/requirements/LevelRequirement.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;
using ControllerTests::Lines;

namespace {

// Five story missions of one task each, then the exploration fallback; the number is savable.
class StoryChain : public ControllerTests::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // The asset name is also the preference key: the restart test reads the stored value back
        // under this same string.
        number = runtime().CreateAsset<GameCore::IntVariable>("StoryMissionNumber");
        number->isSavable = true;
        story = AddController<StoryMissionController>("Story");
        story->_storyMissionNumber = number;
        story->_onComplete.AddListener([this] { lines.push_back("story:onComplete"); });
        // Counting from 1 keeps names and numbers in step, so number 3 runs S3 with task T3, while
        // the entity of S3 is child 2.
        for (int i = 1; i <= 5; ++i)
            AddMission<StoryMission>(story, "S" + std::to_string(i), {"T" + std::to_string(i)});
        explore = AddController<ExporeMissonsController>("Explore");
        AddMission<StoryMission>(explore, "Walk", {"Look"});
        // A second exploration mission is here so that a controller moving on to its next mission
        // would show up in `lines`.
        AddMission<StoryMission>(explore, "Unused", {"Never"});
    }

    GameCore::IntVariable* number = nullptr;
    StoryMissionController* story = nullptr;
    ExporeMissonsController* explore = nullptr;
};

TEST_F(StoryChain, RunsTheNumberedMissionAndAdvancesAcrossARestart) {
    number->SetValue(3);
    // The authored wiring: a completed mission makes the system choose again.
    system->_onMissionComplete.AddListener([this](IMission*) { system->ChooseMission(); });
    Begin();
    EXPECT_EQ(lines, Lines{"started:S3"});
    EXPECT_EQ(RunningTasks(), Lines{"T3"});

    CompleteRunningTask();
    EXPECT_EQ(number->value(), 4); // advanced before the next choice
    // The listener chooses S4 from within the completion of S3, so the new start is recorded
    // before the story's own event. The number must already be 4 at that moment, or S3 would start
    // again.
    EXPECT_EQ(lines, (Lines{"started:S3", "complete:S3", "started:S4", "story:onComplete"}));
    EXPECT_EQ(runtime().prefs().GetInt("StoryMissionNumber"), 4);

    // A fresh variable of the same name, as after a restart, reads the stored number.
    auto* afterRestart = runtime().CreateAsset<GameCore::IntVariable>("StoryMissionNumber");
    afterRestart->isSavable = true;
    EXPECT_EQ(afterRestart->value(), 4);
}

TEST_F(StoryChain, PastTheLastMissionNothingIsOfferedAndTheFallbackRuns) {
    // One past the five missions, the value that advancing by one from S5 reaches.
    number->SetValue(6);
    EXPECT_TRUE(story->AllMiisoncompleted());
    EXPECT_EQ(story->Current(), nullptr);
    EXPECT_FALSE(story->CheckRequriments());
    story->ChooseMission(); // asked anyway: announces it has nothing and starts nothing
    EXPECT_EQ(lines, Lines{"story:onComplete"});

    lines.clear();
    // The story is passed over without being asked to choose, so no second "story:onComplete"
    // appears before Walk starts.
    Begin();
    EXPECT_EQ(lines, Lines{"started:Walk"});
    // A finished chain is a normal state and logs no error, unlike the numbers 0 and -2 in the
    // next test.
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

TEST_F(StoryChain, AnInvalidNumberIsReportedOnceAndOffersNothing) {
    for (int bad : {0, -2}) {
        SCOPED_TRACE(bad);
        log().Clear();
        number->SetValue(bad);
        EXPECT_EQ(story->Current(), nullptr);
        EXPECT_FALSE(story->CheckRequriments());
        // An invalid number must not pass for a finished chain, though neither offers a mission.
        EXPECT_FALSE(story->AllMiisoncompleted());
        // Three queries on one bad number give one error. The log is cleared for each value, so -2
        // has to be reported anew after 0 was.
        EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
    }
}

TEST_F(StoryChain, AStoryMissionWaitsForItsRequirementsWhileTheFallbackRuns) {
    number->SetValue(2);
    auto* level = runtime().CreateAsset<GameCore::IntVariable>("PlayerLevel");
    level->SetValue(1);
    // Children count from 0, so child 1 is S2, the mission that number 2 selects.
    auto* second = story->entity().childAt(1).GetComponent<StoryMission>();
    auto* requirement = second->entity().AddComponent<LevelRequirement>();
    requirement->_playerlevel = level;
    requirement->_neededLevel = 3;
    second->OnValidate();
    system->_onMissionComplete.AddListener([this](IMission*) { system->ChooseMission(); });
    Begin();
    EXPECT_EQ(lines, Lines{"started:Walk"});

    // Level 3 against a needed level of 3: reaching the level exactly is enough.
    level->SetValue(3);
    CompleteRunningTask(); // the fallback completes, the system chooses again: now the story qualifies
    EXPECT_EQ(lines, (Lines{"started:Walk", "complete:Walk", "started:S2"}));
    // Completing the fallback's Walk does not advance the story number; otherwise S2 would have
    // been skipped for S3.
    EXPECT_EQ(number->value(), 2);
}

TEST_F(StoryChain, TheExplorationControllerAlwaysRerunsItsFirstMission) {
    number->SetValue(6);
    system->_onMissionComplete.AddListener([this](IMission*) { system->ChooseMission(); });
    Begin();
    CompleteRunningTask();
    CompleteRunningTask();
    EXPECT_EQ(lines,
              (Lines{"started:Walk", "complete:Walk", "started:Walk", "complete:Walk", "started:Walk"}));
    EXPECT_EQ(RunningTasks(), Lines{"Look"});
}

class StoryMissionNames : public Testing::RuntimeFixture {};

// The new number is the child's position plus one, and only the piece between the first and second
// underscore is kept: "3_Kill_wolves" at position 1 becomes "2_Kill". A name without an underscore
// stays as it is but still takes up a position, so "_x" after "Reach" becomes "4_x". An empty
// piece is kept too, as "9_" turning into "5_" shows.
TEST_F(StoryMissionNames, RenameNumbersKeepsThePartAfterTheFirstUnderscore) {
    Entity* mission = Entity::Create("Mission");
    auto* story = mission->AddComponent<StoryMission>();
    const std::pair<std::string, std::string> cases[] = {
        {"7_Collect", "1_Collect"},
        {"3_Kill_wolves", "2_Kill"},
        {"Reach", "Reach"},
        {"_x", "4_x"},
        {"9_", "5_"},
    };
    for (const auto& [before, after] : cases)
        Entity::Create(before, mission);
    story->RenameNumbers();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(mission->childAt(i).name(), cases[i].second);
}

} // namespace
