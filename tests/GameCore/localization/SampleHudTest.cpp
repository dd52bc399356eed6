/*
 * Runs the real "Game" scene from the content directory and checks that its HUD texts follow the
 * language in both directions. It reads the texts after the first frame, switches to Russian and
 * back through the shared manager, and finally requires a log without errors.
 */
#include "GameCore/localization/LocalizationManager.h"
#include "GameCore/localization/LocalizeTextLabel.h"
#include "RuntimeFixture.h"
#include "engine/services/FakeApplication.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

class SampleHudTest : public Testing::RuntimeFixture {};

TEST_F(SampleHudTest, TheHudTextsSwitchBetweenEnglishAndRussian) {
    // The fake application is installed after StartRuntime and before the scene loads, so the
    // labels find it when they first ask for the language.
    StartRuntime((Testing::SourceDir() / "content").string());
    runtime().System<ServiceRegistry>().SetApplication(std::make_unique<FakeApplication>());
    ASSERT_TRUE(runtime().LoadScene("Game"));
    Step();
    auto text = [](const char* name) { return Entity::FindByName(name)->GetComponent<RichLabel>()->text(); };
    EXPECT_EQ(text("hud_title"), "Animal World");
    EXPECT_EQ(text("hud_villagers"), "Villagers walk the roads\nbetween the village and the farm");

    LocalizationManager* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);
    manager->SetLanguage(SystemLanguage::Russian);
    // No frame is stepped after SetLanguage: the labels have to be updated by the time it returns.
    EXPECT_EQ(text("hud_title"), "Мир животных");
    EXPECT_EQ(text("hud_language"), "Язык: русский");
    EXPECT_EQ(Entity::FindByName("HungerBar")->Find("Title")->GetComponent<RichLabel>()->text(), "Голод");
    EXPECT_EQ(runtime().prefs().GetString("Language"), "Russian");

    manager->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(text("hud_language"), "Language: English");
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
