#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "missions/flow/MissionsSystem.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

class SampleChain : public Testing::RuntimeFixture {
protected:
    int Value(const char* path) { return Resources::Load<GameCore::IntVariable>(path)->value(); }
};

// The walker's first two pick-ups complete the two story missions, each paying its coins; then the
// exploration mission runs, and a new start goes straight to it.
TEST_F(SampleChain, TheStoryRunsOnPickUpsAndHandsOverToExploration) {
    StartRuntime((Testing::SourceDir() / "content").string());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(60 * 20, 1.0f / 60);
    EXPECT_EQ(Value("Data/Missions/StoryMissionNumber"), 3);
    EXPECT_GE(Value("Data/Player/Coins"), 25); // 10 + 15 from the story, more from the loot corner
    auto* system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
    ASSERT_NE(system->Current(), nullptr);
    EXPECT_EQ(system->Current()->entity().name(), "Explore");

    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(10, 1.0f / 60);
    system = Entity::FindByName("Missions")->GetComponent<MissionsSystem>();
    ASSERT_NE(system->Current(), nullptr);
    EXPECT_EQ(system->Current()->entity().name(), "Explore");
}

} // namespace
