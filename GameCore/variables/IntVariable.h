#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/variables/SavableVariable.h"

#include <cstdint>
#include <string>

namespace GameCore {

/// A signed 32-bit integer variable, stored natively under the asset's name (absent: `defaultValue`).
/// Arithmetic wraps as 32-bit two's complement.
class IntVariable : public SavableVariable<int> {
public:
    using SavableVariable<int>::SetValue;
    /// Sets the value truncated toward zero (2.9 gives 2, -2.9 gives -2); saturates, NaN gives 0.
    void SetValue(float value);
    /// Copies the other variable's value; a missing variable is logged and ignored.
    void SetValue(IntVariable* other);
    /// Sets the value and returns this variable.
    IntVariable& Init(int value);

    /// Adds `amount` (wrapping) through the full write.
    void ApplyChange(int amount);
    /// Adds the other variable's value; a missing variable is logged and ignored.
    void ApplyChange(IntVariable* other);
    void Increment() { ApplyChange(1); }
    void Decrement() { ApplyChange(-1); }

    [[nodiscard]] bool IsZero() { return value() == 0; }
    [[nodiscard]] float AsFloat() { return static_cast<float>(value()); }
    operator int() { return value(); }
    /// The asset's text form, a space and the value: "Coins (GameCore.IntVariable) 5".
    [[nodiscard]] std::string ToString();

    void SaveValue() override;
    void LoadValue() override;
    SceneEventInt& sceneEvent() override { return onValueChanged; }

    SceneEventInt onValueChanged;

    static void Describe(Engine::TypeBuilder<IntVariable>& t);
};

/// Wrapping 32-bit addition and subtraction.
[[nodiscard]] constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

/// The value plus or minus `amount` (wrapping); the variable is unchanged.
[[nodiscard]] inline int operator+(IntVariable& variable, int amount) {
    return WrappingAdd(variable.value(), amount);
}
[[nodiscard]] inline int operator-(IntVariable& variable, int amount) {
    return WrappingSubtract(variable.value(), amount);
}

} // namespace GameCore
