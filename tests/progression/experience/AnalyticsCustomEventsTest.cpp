/*
 * Checks that a level-up in the experience controller ends up as one analytics event carrying the
 * new level and the task count. The reporter is hooked to the controller's level-up event, and a
 * fake service keeps what it sends.
 */
#include "progression/experience/AnalyticsCustomEvents.h"

#include "ExperienceTestWorld.h"
#include "engine/core/Entity.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class AnalyticsCustomEventsTest : public ExperienceTesting::ExperienceWorld {};

TEST_F(AnalyticsCustomEventsTest, ALevelUpReportsTheLevelAndTheTasksDone) {
    auto fake = std::make_unique<Engine::FakeAnalytics>();
    // Taken before the move: the registry owns the fake afterwards, and `fake` is then null.
    Engine::FakeAnalytics& analytics = *fake;
    runtime().System<Engine::ServiceRegistry>().SetAnalytics(std::move(fake));
    auto* tasks = runtime().CreateAsset<GameCore::IntVariable>("TaskCount");
    tasks->SetValue(6);
    auto* reporter = Engine::Entity::Create("Analytics")->AddComponent<QuestEngine::AnalyticsCustomEvents>();
    reporter->_playerLevel = level;
    reporter->_taskCount = tasks;
    controller->_onLevelUp.AddListener([reporter] { reporter->OnLevelUp(); });

    // 9 + 1 fills the 10 of level 1 exactly; the reported level is already 2.
    At(1, 9);
    controller->AddExperience(1);
    ASSERT_EQ(analytics.events().size(), 1u);
    const auto& event = analytics.events()[0];
    EXPECT_EQ(event.name, "On Level Up");
    EXPECT_EQ(event.values.at("Player Level"), Engine::AnalyticsValue(int64_t{2}));
    EXPECT_EQ(event.values.at("Task Count"), Engine::AnalyticsValue(int64_t{6}));
}

} // namespace
