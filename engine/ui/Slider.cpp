/*
 * Keeps the slider's value inside its range and announces changes. The setters for value, range
 * and fraction all end in SetValue, which clamps, compares and only then raises the event, while
 * validation corrects the fields silently.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

float Slider::Clamp(float value) const {
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(value) : value;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    // Compares after clamping, so pushing past the end of the range again raises no event.
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    // The bounds are stored first because Clamp reads them; an event follows only if the value had
    // to move.
    SetValue(value_);
}

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    // In a range of 10 to 20, a fraction of 0.3 gives 13.
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnValidate() {
    // std::clamp needs its lower bound not above the upper one, so the swap comes first.
    if (minValue_ > maxValue_) std::swap(minValue_, maxValue_);
    value_ = Clamp(value_);
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>();
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    ENGINE_FIELD(t, onValueChanged);
    t.Property("value", &Slider::SetValue);
    t.Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

} // namespace Engine
