/*
 * Tests labels that show the translation of their key and keep it up to date. The fixture imports
 * a two-language table into a manager and builds labels next to a RichLabel; the tests then change
 * the language, the key or the enabled state and read the text. A change through the manager shows
 * at once, while one written straight to the preferences waits for the next frame.
 */
#include "GameCore/localization/LocalizeTextLabel.h"

#include "RuntimeFixture.h"
#include "engine/services/FakeApplication.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

class LocalizeTextLabelTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        runtime().System<ServiceRegistry>().SetApplication(std::make_unique<FakeApplication>());
        manager = runtime().CreateAsset<LocalizationManager>("LocalizationManager");
        auto* file = runtime().CreateAsset<TextAsset>("translations");
        file->SetText("key\tEnglish\tRussian\nplay\tPlay\tИграть\nshop\tShop\tМагазин\n");
        ASSERT_TRUE(manager->ParseCSV(file));
    }

    LocalizeTextLabel* MakeLabel(const std::string& id, bool enabled = true) {
        Entity* entity = Entity::Create("Label " + id);
        auto* text = entity->AddComponent<RichLabel>();
        auto* label = entity->AddComponent<LocalizeTextLabel>();
        // Kept disabled until the manager, the text component and the key are set, so that
        // enabling it finds all three. OnValidate is called by hand here and fills mText with the
        // RichLabel of the same entity.
        label->SetEnabled(false);
        label->localizator = manager;
        label->OnValidate();
        EXPECT_EQ(label->mText.get(), text);
        label->Id = id;
        label->SetEnabled(enabled);
        return label;
    }

    static const std::string& TextOf(LocalizeTextLabel* label) { return label->mText->text(); }

    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizeTextLabelTest, EveryEnabledLabelFollowsALanguageChangeAtOnce) {
    LocalizeTextLabel* play = MakeLabel("play");
    LocalizeTextLabel* shop = MakeLabel("shop");
    LocalizeTextLabel* hidden = MakeLabel("play", false);
    EXPECT_EQ(TextOf(play), "Play");
    EXPECT_EQ(TextOf(shop), "Shop");

    manager->SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(TextOf(play), "Играть");
    EXPECT_EQ(TextOf(shop), "Магазин");
    EXPECT_EQ(TextOf(hidden), ""); // disabled: not subscribed, not refreshed

    // Enabling refreshes at once, without a frame step. Disabling afterwards leaves the last text
    // in place, so the switch to English below does not reach it.
    hidden->SetEnabled(true);
    EXPECT_EQ(TextOf(hidden), "Играть");
    hidden->SetEnabled(false);
    manager->SetLanguage(SystemLanguage::English);
    EXPECT_EQ(TextOf(hidden), "Играть");
    EXPECT_EQ(TextOf(play), "Play");
}

TEST_F(LocalizeTextLabelTest, SetIdShowsTheNewKeyAndFramesCatchAStoredChange) {
    LocalizeTextLabel* label = MakeLabel("play");
    // The text is compared without a Step in between, so SetID itself has to refresh the label.
    label->SetID("shop");
    EXPECT_EQ(label->ID(), "shop");
    EXPECT_EQ(TextOf(label), "Shop");

    runtime().prefs().SetString("Language", "Russian"); // no callback: the next frame shows it
    Step();
    EXPECT_EQ(TextOf(label), "Магазин");
}

} // namespace
