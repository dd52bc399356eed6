#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "missions/flow/MissionsSystem.h"
#include "progression/stats/StatType.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleChain : public Testing::RuntimeFixture {
protected:
    int Value(const char* path) { return Resources::Load<GameCore::IntVariable>(path)->value(); }
};

// The walker's first two pick-ups complete the two story missions, each paying its coins; then the
// later controllers take over (the need controller while hunger is low, else exploration), and a new
// start goes straight to them.
TEST_F(SampleChain, TheStoryRunsOnPickUpsAndHandsOverToTheLaterControllers) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(60 * 20, 1.0f / 60);
    EXPECT_EQ(Value("Data/Missions/StoryMissionNumber"), 3);
    EXPECT_GE(Value("Data/Player/Coins"), 25); // 10 + 15 from the story, more from the loot corner
    auto* system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
    ASSERT_NE(system->Current(), nullptr);
    EXPECT_NE(system->Current()->entity().name(), "Story");

    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(10, 1.0f / 60);
    system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
    ASSERT_NE(system->Current(), nullptr);
    EXPECT_NE(system->Current()->entity().name(), "Story");
}

// Past the story: with hunger low the need controller runs the apple mission sized by the hunger need
// (authored with 15, asked for 3); with hunger high and no coins for an upgrade exploration runs.
TEST_F(SampleChain, LowHungerMakesTheNeedControllerRunItsAppleMissionWithTheNeedsCount) {
    StartRuntime((Testing::SourceDir() / "content").string());
    Resources::Load<GameCore::IntVariable>("Data/Missions/StoryMissionNumber")->SetValue(3);
    auto* hunger = Resources::Load<StatType>("Data/Player/Stats/Hunger");
    for (const auto& [value, controller, description] :
         {std::tuple{20.0f, "Needs", "Collect apples 0/3"}, {100.0f, "Explore", "Look around the meadow"}}) {
        hunger->SetCurrent_value(value);
        ASSERT_TRUE(runtime().LoadScene("Game"));
        Step(10, 1.0f / 60);
        auto* system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
        ASSERT_NE(system->Current(), nullptr);
        EXPECT_EQ(system->Current()->entity().name(), controller) << "hunger " << value;
        const std::vector<ITask*> tasks = system->Current()->Current()->Tasks();
        ASSERT_FALSE(tasks.empty());
        EXPECT_EQ(tasks.front()->ShortDescription(), description) << "hunger " << value;
    }
}

} // namespace
