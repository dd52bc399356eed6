/*
 * Keeps a slider and a label in step with a stat. Enabling makes the stat load its level and raise
 * its change events, and the redraw happens when such an event reaches OnValueCanged.
 */
#include "progression/stats/StatSlider.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace QuestEngine {

void StatSlider::OnEnable() {
    if (StatType* stat = _stat.get())
        stat->InitializeOnEnableScene();
    else
        Engine::Log::Error("StatSlider: _stat is not set; nothing is shown. Assign a stat.", this);
}

void StatSlider::OnValueCanged(float value) {
    if (StatType* stat = _stat.get()) {
        // The display is read from the stat, while the argument is only passed on; slider and
        // label may each be absent.
        if (Engine::Slider* slider = _slider.get()) slider->SetValue(stat->Percentage());
        if (Engine::RichLabel* text = _text.get())
            text->SetText(Engine::Format("{0:F0}/{1:F0}", stat->Current_value(), stat->Max_value()));
    }
    _onValueCanged.Invoke(value);
}

void StatSlider::Describe(Engine::TypeBuilder<StatSlider>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _slider);
    ENGINE_FIELD(t, _text);
    ENGINE_FIELD(t, _onValueCanged);
    t.Operation("OnValueCanged", &StatSlider::OnValueCanged);
}

} // namespace QuestEngine
