/*
 * Loads the sample content and its game scene and checks that the experience assets are wired
 * together there. Experience added through the controller asset must show up in the HUD's level
 * bar and in the analytics service, and the wildlife selector must draw by the level variable that
 * the controller holds.
 */
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Slider.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/PlayerLevelTemplateSelector.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace Engine;

class ExperienceContentTest : public Testing::RuntimeFixture {};

// The sample world: the level bar in the HUD follows the experience, a level-up is reported, and the
// wildlife is drawn by the player level.
TEST_F(ExperienceContentTest, TheSampleWorldShowsTheLevelReportsLevelUpsAndSpawnsByLevel) {
    StartRuntime((Testing::SourceDir() / "content").string());
    auto fake = std::make_unique<FakeAnalytics>();
    // Keeps access to the fake once its ownership has moved into the registry.
    FakeAnalytics& analytics = *fake;
    runtime().System<ServiceRegistry>().SetAnalytics(std::move(fake));
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step(30, 1.0f / 60);

    Entity* bar = Entity::FindByName("LevelBar");
    ASSERT_NE(bar, nullptr);
    auto* label = bar->Find("Experience")->GetComponent<RichLabel>();
    EXPECT_EQ(label->text(), "0/10");

    auto* controller = Resources::Load<QuestEngine::ExperienceController>(
        "Data/Player/Stats/Experience/ExperienceController");
    ASSERT_NE(controller, nullptr);
    // From 0, 10 points fill level 1 and the other 5 carry over into level 2, which takes 34.
    controller->AddExperience(15);
    EXPECT_EQ(controller->PlayerLevel(), 2);
    // No frame is stepped in between: label and slider have to follow within the call itself.
    EXPECT_EQ(label->text(), "5/34");
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->value(), 5.0f / 34);
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "On Level Up");
    EXPECT_EQ(analytics.events()[0].values.at("Player Level"), AnalyticsValue(int64_t{2}));

    // The wildlife of the first level: deer and hares, each once per bag.
    auto* animals = Resources::Load<QuestEngine::PlayerLevelTemplateSelector>("Data/Wildlife/AnimalsByLevel");
    ASSERT_NE(animals, nullptr);
    // The experience above raised the level to 2, so it is put back before drawing for level 1.
    controller->_playerLevel->SetValue(1);
    std::set<std::string> drawn;
    for (int i = 0; i < 2; ++i)
        drawn.insert(animals->Get()->name());
    // A set, because the order of the two draws is left open; a repeat would leave it one name
    // short.
    EXPECT_EQ(drawn, (std::set<std::string>{"Deer", "Hare"}));
}

} // namespace
