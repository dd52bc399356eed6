/*
 * Tests a bar that shows a stat as a slider position from 0 to 1 and as a "value/maximum" label.
 * Enabling the bar loads the stat and shows it at once; later writes reach it through the stat's
 * value event, which MakeSlider connects to OnValueCanged. The bar's own event is recorded in
 * events.
 */
#include "progression/stats/StatSlider.h"

#include "StatTestSupport.h"

#include <gtest/gtest.h>

using namespace QuestEngine;

namespace {

class StatSliderTest : public StatTesting::StatFixture {
protected:
    // A slider wired to the stat's value event, as the content wires it.
    StatSlider* MakeSlider(StatType* stat) {
        Engine::Entity* entity = Engine::Entity::Create("HealthBar");
        // Inactive until everything is wired, because enabling already reads the stat and raises
        // the event.
        entity->SetActive(false);
        auto* slider = entity->AddComponent<StatSlider>();
        slider->_stat = stat;
        slider->_slider = entity->AddComponent<Engine::Slider>();
        slider->_text = entity->AddComponent<Engine::RichLabel>();
        slider->_onValueCanged.AddListener(
            [this](float v) { events.push_back(Engine::Format("slider {0}", v)); });
        // The stat keeps a raw pointer to the slider in this listener, so it must not raise the
        // event after the slider is gone.
        stat->_onValueChanged.AddListener([slider](float v) { slider->OnValueCanged(v); });
        entity->SetActive(true);
        return slider;
    }
};

TEST_F(StatSliderTest, EnablingLoadsTheStatAndShowsIt) {
    runtime().prefs().SetInt("HealthLevel", 2);
    StatType* stat = MakeStat("Health");
    stat->current_value.ConstantValue = 55.0f;
    StatSlider* slider = MakeSlider(stat);
    // The stored level 2 has a maximum of 110, and 55 is half of it.
    EXPECT_EQ(slider->_text->text(), "55/110");
    EXPECT_FLOAT_EQ(slider->_slider->value(), 0.5f);
    EXPECT_EQ(events, (Strings{"slider 55"}));
}

TEST_F(StatSliderTest, TheLabelRoundsToWholeNumbers) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {45.6f, "46/100"}, {45.4f, "45/100"}, {0.3f, "0/100"}, {99.7f, "100/100"}, {130.0f, "100/100"}};
    StatType* stat = MakeStat("Health");
    StatSlider* slider = MakeSlider(stat);
    for (const Case& c : cases) {
        stat->SetCurrent_value(c.value);
        EXPECT_EQ(slider->_text->text(), c.text) << c.value;
        // Only the label is rounded: 45.6 reads "46/100" while the slider stands at 0.456. 130 is
        // held at the maximum, hence the min.
        EXPECT_NEAR(slider->_slider->value(), std::min(c.value, 100.0f) / 100.0f, 1e-6f) << c.value;
    }
}

TEST_F(StatSliderTest, WithoutAStatItLogsAndShowsNothing) {
    Engine::Entity* entity = Engine::Entity::Create("Bar");
    entity->SetActive(false);
    auto* slider = entity->AddComponent<StatSlider>();
    slider->_text = entity->AddComponent<Engine::RichLabel>();
    entity->SetActive(true);
    slider->OnValueCanged(3.0f);
    EXPECT_EQ(slider->_text->text(), "");
    EXPECT_TRUE(log().Contains("_stat is not set"));
}

} // namespace
