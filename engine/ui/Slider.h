#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A value within [minValue, maxValue] (whole numbers when asked). Changing it raises
/// `onValueChanged` with the new value, except through SetValueWithoutNotify.
class Slider : public Selectable {
public:
    SceneEvent<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    /// Clamped to the range (rounded when whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Clamp(value); }
    [[nodiscard]] float minValue() const { return minValue_; }
    [[nodiscard]] float maxValue() const { return maxValue_; }
    /// Sets the range (swapped when given upside down) and clamps the value into it, notifying.
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    /// The value as a fraction of the range, 0..1 (0 when the range is empty).
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnValidate() override;

    static void Describe(TypeBuilder<Slider>& t);

private:
    [[nodiscard]] float Clamp(float value) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

} // namespace Engine
