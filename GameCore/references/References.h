#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "GameCore/variables/Vector3Variable.h"

#include <string>

namespace GameCore {

/// A flag that is a constant or a `BoolVariable`.
struct BoolReference : VariableReference<BoolVariable, bool> {
    BoolReference() = default;
    /// Constant mode with `constant`.
    BoolReference(bool constant) { UseConstant = true, ConstantValue = constant; }
    operator bool() const { return value(); }
    static void Describe(Engine::TypeBuilder<BoolReference>& t) { DescribeReference(t); }
};

/// An int that is a constant or an `IntVariable`. The compound operators write the result back through
/// the reference and return it; arithmetic wraps as 32-bit two's complement.
struct IntReference : VariableReference<IntVariable, int> {
    IntReference() = default;
    /// Constant mode with `constant`.
    IntReference(int constant) { UseConstant = true, ConstantValue = constant; }
    operator int() const { return value(); }
    void Increment() { *this += 1; }
    void Decrement() { *this -= 1; }
    int operator+=(int b);
    int operator-=(int b);
    int operator*=(int b);
    /// Integer division truncating toward zero; dividing by zero logs an error and changes nothing.
    int operator/=(int b);
    static void Describe(Engine::TypeBuilder<IntReference>& t) { DescribeReference(t); }
};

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
        t.Field("UseConstant", &FloatReference::UseConstant);
        t.Field("ConstantValue", &FloatReference::ConstantValue);
        t.Field("Variable", &FloatReference::Variable);
        t.Field("_defaultValue", &FloatReference::_defaultValue);
        t.Field("_onValueChanged", &FloatReference::_onValueChanged);
    }
};

/// A string that is a constant or a `StringVariable`.
struct StringReference : VariableReference<StringVariable, std::string> {
    StringReference() = default;
    /// Constant mode with `constant`.
    StringReference(std::string constant) { UseConstant = true, ConstantValue = std::move(constant); }
    operator std::string() const { return value(); }
    /// Appends `text` through the reference and returns the new value.
    std::string operator+=(const std::string& text);
    static void Describe(Engine::TypeBuilder<StringReference>& t) { DescribeReference(t); }
};

/// A vector that is a constant or a `Vector3Variable`.
struct Vector3Reference : VariableReference<Vector3Variable, Engine::Vector3> {
    operator Engine::Vector3() const { return value(); }
    static void Describe(Engine::TypeBuilder<Vector3Reference>& t) { DescribeReference(t); }
};

/// A transform that is a constant or a `TransformVariable`.
struct TransformReference : VariableReference<TransformVariable, Engine::Transform*> {
    operator Engine::Transform*() const { return value(); }
    /// The transform's world position; zero (after logging) without a transform.
    [[nodiscard]] Engine::Vector3 position() const;
    /// Moves the transform; logged and ignored without a transform.
    void SetPosition(const Engine::Vector3& position);
    static void Describe(Engine::TypeBuilder<TransformReference>& t) { DescribeReference(t); }
};

/// A UI rect transform that is a constant or a `RectTransformVariable`.
struct RectTransformReference : VariableReference<RectTransformVariable, Engine::RectTransform*> {
    operator Engine::RectTransform*() const { return value(); }
    /// The rect's anchored position in canvas pixels; zero (after logging) without a rect.
    [[nodiscard]] Engine::Vector2 anchoredPosition() const;
    /// Moves the rect; logged and ignored without a rect.
    void SetAnchoredPosition(const Engine::Vector2& position);
    static void Describe(Engine::TypeBuilder<RectTransformReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
