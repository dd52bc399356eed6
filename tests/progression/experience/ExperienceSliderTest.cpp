/*
 * Checks that the experience bar shows the controller's state as a slider fraction and a
 * "gathered/maximum" text, from the moment it is enabled and for as long as it stays so.
 */
#include "progression/experience/ExperienceSlider.h"

#include "ExperienceTestWorld.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>

namespace {

using QuestEngine::ExperienceSlider;

class ExperienceSliderTest : public ExperienceTesting::ExperienceWorld {};

TEST_F(ExperienceSliderTest, ShowsTheLevelAtOnceAndFollowsItWhileEnabled) {
    At(3, 23);
    Engine::Entity* bar = Engine::Entity::Create("ExperienceBar");
    // Inactive while it is wired, so that enabling it is what first fills the display.
    bar->SetActive(false);
    auto* slider = bar->AddComponent<Engine::Slider>();
    auto* label = bar->AddComponent<Engine::RichLabel>();
    auto* shown = bar->AddComponent<ExperienceSlider>();
    shown->ctrl = controller;
    shown->_experiensValues = label;
    shown->OnValidate(); // takes the entity's own slider
    bar->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(label->text(), "23/46");

    // 23 + 30 - 46 = 7.
    controller->AddExperience(30); // level 4 (58 to fill): 7 left
    EXPECT_FLOAT_EQ(slider->value(), 7.0f / 58);
    EXPECT_EQ(label->text(), "7/58");

    bar->SetActive(false);
    controller->AddExperience(1);
    EXPECT_EQ(label->text(), "7/58");
    // Enabling reads the state afresh, which brings in the point missed while disabled.
    bar->SetActive(true);
    EXPECT_EQ(label->text(), "8/58");
}

} // namespace
