/*
 * Shows the controller's experience as a slider fraction and a "current/maximum" text. `OnEnable`
 * connects to the controller and draws the present state once; later updates arrive through
 * `OnExperianceChanged` until `OnDisable` clears the connection.
 */
#include "progression/experience/ExperienceSlider.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace QuestEngine {

void ExperienceSlider::OnValidate() {
    if (!_slider) _slider = GetComponent<Engine::Slider>();
}

void ExperienceSlider::OnEnable() {
    ExperienceController* controller = ctrl.get();
    if (!controller) {
        Engine::Log::Error(
            "ExperienceSlider: ctrl is not set; nothing is shown. Assign the experience controller.", this);
        return;
    }
    connections_ += controller->OnExperianceChanged.Connect(this, &ExperienceSlider::OnExperianceChanged);
    // Connecting alone draws nothing until experience is next added, so the present fraction is
    // shown at once: 17 of 34 gives 0.5.
    OnExperianceChanged(static_cast<float>(controller->CurrentExperience()) /
                        static_cast<float>(controller->MaxExpbyLevel()));
}

void ExperienceSlider::OnDisable() {
    connections_.Clear();
}

void ExperienceSlider::OnExperianceChanged(float value) {
    if (Engine::Slider* slider = _slider.get()) slider->SetValue(value);
    // The text is built from the controller's own numbers, not from `value`, so it needs a
    // controller while the slider does not.
    ExperienceController* controller = ctrl.get();
    if (!controller) return;
    if (Engine::RichLabel* label = _experiensValues.get())
        label->SetText(
            Engine::Format("{0}/{1}", controller->CurrentExperience(), controller->MaxExpbyLevel()));
}

void ExperienceSlider::Describe(Engine::TypeBuilder<ExperienceSlider>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, ctrl);
    ENGINE_FIELD(t, _experiensValues);
    ENGINE_FIELD(t, _slider);
    t.Operation<float>("OnExperianceChanged", &ExperienceSlider::OnExperianceChanged);
}

} // namespace QuestEngine
