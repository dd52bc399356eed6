#include "GameCore/references/TransformRuntimeSet.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "game/PlayerSteering.h"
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
    static std::string Running() {
        auto* system = Entity::FindByName("Missions")->GetComponentInChildren<MissionsSystem>();
        if (!system || !system->Current()) return "none";
        auto* mission = dynamic_cast<Component*>(system->Current()->Current());
        return mission ? mission->entity().name() : "none";
    }
};

// The player picks up the three apples the first story mission drops ahead of it; the mission pays its
// coins and the story moves on to the farm, and a new start of the scene goes on from there.
TEST_F(SampleChain, TheFirstStoryMissionRunsOnPickUpsAndANewStartGoesOnWithTheNext) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(30, 1.0f / 60);
    EXPECT_EQ(Running(), "1_Apples");
    auto* apples = Resources::Load<GameCore::TransformRuntimeSet>("Data/Missions/ForageTargets");
    ASSERT_EQ(apples->Count(), 3);
    const int coins = Value("Data/Player/Coins");

    Testing::PlayerSteering steering;
    for (int left = 3; left > 0; --left) {
        ASSERT_GT(apples->Count(), 0);
        const Vector3 apple = apples->ToArray().front()->position();
        ASSERT_TRUE(steering.WalkTo(runtime(), apple, 0, 20, [&] { return apples->Count() < left; }));
    }
    Step(60 * 10, 1.0f / 60); // the reward flies to the counter
    EXPECT_EQ(Value("Data/Missions/StoryMissionNumber"), 2);
    EXPECT_EQ(Value("Data/Player/Coins"), coins + 10);
    EXPECT_EQ(Running(), "2_Farm");

    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(10, 1.0f / 60);
    EXPECT_EQ(Running(), "2_Farm");
}

// Past the story: with hunger low the need controller runs the apple mission sized by the hunger need
// (authored with 15, asked for 3); with hunger high and no coins for an upgrade exploration runs.
TEST_F(SampleChain, LowHungerMakesTheNeedControllerRunItsAppleMissionWithTheNeedsCount) {
    StartRuntime((Testing::SourceDir() / "content").string());
    Resources::Load<GameCore::IntVariable>("Data/Missions/StoryMissionNumber")->SetValue(9);
    auto* hunger = Resources::Load<StatType>("Data/Player/Stats/Hunger");
    for (const auto& [value, controller, description] :
         {std::tuple{20.0f, "Needs", "Collect apples 0/3"}, {100.0f, "Explore", "Look around the meadow"}}) {
        hunger->SetCurrent_value(value);
        ASSERT_TRUE(runtime().LoadScene("Game"));
        Step(10, 1.0f / 60);
        auto* system = Entity::FindByName("Missions")->GetComponentInChildren<MissionsSystem>();
        ASSERT_NE(system->Current(), nullptr);
        EXPECT_EQ(system->Current()->entity().name(), controller) << "hunger " << value;
        const std::vector<ITask*> tasks = system->Current()->Current()->Tasks();
        ASSERT_FALSE(tasks.empty());
        EXPECT_EQ(tasks.front()->ShortDescription(), description) << "hunger " << value;
    }
}

} // namespace
