#pragma once

#include "GameCore/events/SceneEventFloat.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

class IntVariable;

/// A 32-bit float variable, stored natively under the asset's name (absent: `defaultValue`).
class FloatVariable : public SavableVariable<float> {
public:
    using SavableVariable<float>::SetValue;
    /// Copies the other variable's value; a missing variable is logged and ignored.
    void SetValue(FloatVariable* other);
    /// Adds `amount` through the full write.
    void ApplyChange(float amount);
    /// Adds the other variable's value; a missing variable is logged and ignored.
    void ApplyChange(FloatVariable* other);

    /// Clamps the held value in place, without notifying or saving.
    void Clamp(float min, float max);
    /// Clamps the held value to [0, 1] in place, without notifying or saving.
    void Clamp01() { Clamp(0.0f, 1.0f); }

    /// This fraction of `other`: value × other (0.25 of 200 gives 50).
    [[nodiscard]] float AsPercent(float other) { return value() * other; }
    /// value × the other variable's value; 0 for a missing variable.
    [[nodiscard]] float AsPercent(FloatVariable* other);
    /// value × other, truncated toward zero (saturating).
    [[nodiscard]] int AsPercent(int other);
    /// value × the other variable's value, truncated toward zero; 0 for a missing variable.
    [[nodiscard]] int AsPercent(IntVariable* other);
    operator float() { return value(); }

    void SaveValue() override;
    void LoadValue() override;
    SceneEventFloat& sceneEvent() override { return onValueChanged; }

    SceneEventFloat onValueChanged;

    static void Describe(Engine::TypeBuilder<FloatVariable>& t);
};

} // namespace GameCore
