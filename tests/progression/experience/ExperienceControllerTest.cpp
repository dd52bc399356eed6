/*
 * Checks the controller's arithmetic and its order of effects: how added experience fills a level,
 * what spills over, who is told and when, and what happens with a bad level or missing variables.
 * The tests put the two variables into a known state with At, call AddExperience and read the
 * variables back, listening to the events on the way.
 */
#include "progression/experience/ExperienceController.h"

#include "ExperienceTestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ExperienceTesting::ExperienceWorld;
using QuestEngine::ExperienceController;

class ExperienceControllerTest : public ExperienceWorld {};

TEST_F(ExperienceControllerTest, AddingExperienceFillsTheLevelAndRaisesItOncePerCall) {
    struct Case {
        int level, gathered, added;
        int newLevel, newExperience;
        float fraction;
    };
    // The fourth case worked through: 90 gathered at level 2 plus 0 is past its 34, so the level
    // becomes 3 and 90 - 34 = 56 stays, again more than the 46 of level 3. The last case stops one
    // short of the 130 of level 10.
    const Case cases[] = {
        {1, 8, 5, 2, 3, 3.0f / 34},     // the rest of level 1 is 2; 3 spill into level 2
        {1, 9, 1, 2, 0, 0.0f},          // exactly full
        {1, 0, 100, 2, 90, 90.0f / 34}, // one level per call; the excess may exceed the new maximum
        {2, 90, 0, 3, 56, 56.0f / 46},  // ... until the next call, even of 0
        {3, 23, 0, 3, 23, 0.5f},        // not full: nothing but the notification
        {10, 0, 129, 10, 129, 129.0f / 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.gathered) + " + " +
                     std::to_string(c.added));
        At(c.level, c.gathered);
        std::vector<float> fractions;
        auto connection = controller->OnExperianceChanged.Connect([&](float f) { fractions.push_back(f); });
        controller->AddExperience(c.added);
        EXPECT_EQ(level->value(), c.newLevel);
        EXPECT_EQ(controller->CurrentExperience(), c.newExperience);
        // One notification per call, whether or not the level rose, and it already carries the
        // fraction of the new level.
        ASSERT_EQ(fractions.size(), 1u);
        EXPECT_FLOAT_EQ(fractions[0], c.fraction);
    }
}

TEST_F(ExperienceControllerTest, ALevelUpWritesTheLevelThenRaisesThenKeepsTheExcessThenNotifies) {
    // Set before the listeners are connected, so these writes do not appear in `order`.
    At(1, 8);
    std::vector<std::string> order;
    auto onLevel =
        level->OnValueChanged.Connect([&](int v) { order.push_back("level " + std::to_string(v)); });
    controller->_onLevelUp.AddListener([&] { order.push_back("level up"); });
    auto onExperience = experience->OnValueChanged.Connect(
        [&](int v) { order.push_back("experience " + std::to_string(v)); });
    auto onChanged = controller->OnExperianceChanged.Connect([&](float) { order.push_back("changed"); });
    controller->AddExperience(5);
    // 8 + 5 - 10 leaves 3. A listener of _onLevelUp thus reads the new level but still the old
    // experience, while one of OnExperianceChanged finds both up to date.
    EXPECT_EQ(order, (std::vector<std::string>{"level 2", "level up", "experience 3", "changed"}));

    order.clear();
    auto* amount = runtime().CreateAsset<GameCore::IntVariable>("Amount");
    amount->SetValue(4);
    // The overload taking a variable adds its value: 3 + 4 = 7, below 34, so no level is raised.
    controller->AddExperience(amount);
    EXPECT_EQ(order, (std::vector<std::string>{"experience 7", "changed"}));
}

TEST_F(ExperienceControllerTest, TheCurveAndLevelsOffIt) {
    for (auto [lvl, max] : {std::pair{1, 10}, {2, 34}, {3, 46}, {10, 130}}) {
        level->SetValue(lvl);
        EXPECT_EQ(controller->MaxExpbyLevel(), max) << "level " << lvl;
    }
    // Must come before the bad level below, which does write to the log.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());

    // A stored level below 1 is not on the curve: read as level 1 and said so, never a negative maximum.
    At(-3, 4);
    EXPECT_EQ(controller->MaxExpbyLevel(), 10);
    EXPECT_TRUE(log().Contains("is not on the curve"));
    controller->AddExperience(6);
    // 4 + 6 fills the 10 of level 1. The rise counts from the level as read, 1, not from the
    // stored -3, which would give -2.
    EXPECT_EQ(level->value(), 2);
    EXPECT_EQ(controller->CurrentExperience(), 0);
}

TEST_F(ExperienceControllerTest, MissingVariablesAreReportedAndNothingChanges) {
    At(2, 5);
    // nullptr cannot convert to int, so this picks the overload taking a variable.
    controller->AddExperience(nullptr);
    EXPECT_EQ(controller->CurrentExperience(), 5);
    controller->_currentExperience = nullptr;
    int notified = 0;
    auto connection = controller->OnExperianceChanged.Connect([&](float) { ++notified; });
    // 100 would be plenty to leave level 2, so an unchanged level shows that the call stops before
    // writing it.
    controller->AddExperience(100);
    EXPECT_EQ(level->value(), 2);
    EXPECT_EQ(notified, 0);
    // One error for each of the two failed calls.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
}

} // namespace
