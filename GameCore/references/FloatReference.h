#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/FloatVariable.h"

namespace GameCore {

/// A float that is a constant or a `FloatVariable`. Its operators leave the reference unchanged.
struct FloatReference : VariableReference<FloatVariable, float> {
    FloatReference() = default;
    /// Constant mode with `constant`, which is also the default.
    FloatReference(float constant) { UseConstant = true, ConstantValue = constant, _defaultValue = constant; }
    operator float() const { return value(); }
    float operator+(float b) const { return value() + b; }
    float operator-(float b) const { return value() - b; }
    float operator*(float b) const { return value() * b; }
    float operator/(float b) const { return value() / b; }
    /// `_defaultValue` in constant mode, otherwise the linked variable's default.
    [[nodiscard]] float DefaultValue() const;

    float _defaultValue = 0.0f;

    static void Describe(Engine::TypeBuilder<FloatReference>& t) {
        ENGINE_FIELD(t, UseConstant);
        ENGINE_FIELD(t, ConstantValue);
        ENGINE_FIELD(t, Variable);
        ENGINE_FIELD(t, _defaultValue);
        ENGINE_FIELD(t, _onValueChanged);
    }
};

} // namespace GameCore
