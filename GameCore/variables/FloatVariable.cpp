/*
 * Implements arithmetic, scaling and storage for a float variable. The overloads that take another
 * variable check it for null, read its value() and hand over to the overload for a plain number.
 * SetValue and ApplyChange end in the inherited SetValue, which notifies and saves when savable;
 * Clamp and LoadValue write _value directly and do neither.
 */
#include "GameCore/variables/FloatVariable.h"

#include "GameCore/variables/IntVariable.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace GameCore {

void FloatVariable::SetValue(FloatVariable* other) {
    if (!other) {
        Engine::Log::Error("FloatVariable.SetValue: no variable to copy from; the value stays as it is.",
                           this);
        return;
    }
    SetValue(other->value());
}

void FloatVariable::ApplyChange(float amount) {
    // value() loads a savable variable first, so the amount is added to the stored number and not
    // to the authored one.
    SetValue(value() + amount);
}

void FloatVariable::ApplyChange(FloatVariable* other) {
    if (!other) {
        Engine::Log::Error("FloatVariable.ApplyChange: no variable to add; the value stays as it is.", this);
        return;
    }
    ApplyChange(other->value());
}

void FloatVariable::Clamp(float min, float max) {
    // std::clamp needs ordered bounds, so a max below min is raised to min: Clamp(5, 2) turns both
    // 3 and 7 into 5.
    _value = std::clamp(value(), min, std::max(min, max));
}

float FloatVariable::AsPercent(FloatVariable* other) {
    if (!other) {
        Engine::Log::Error("FloatVariable.AsPercent: no variable given; the result is 0.", this);
        return 0.0f;
    }
    return AsPercent(other->value());
}

int FloatVariable::AsPercent(int other) {
    // The fraction is dropped, not rounded: 0.5 of 5 is 2.5 and gives 2.
    return Engine::Mathf::TruncateToInt(value() * static_cast<float>(other));
}

int FloatVariable::AsPercent(IntVariable* other) {
    if (!other) {
        Engine::Log::Error("FloatVariable.AsPercent: no variable given; the result is 0.", this);
        return 0;
    }
    return AsPercent(other->value());
}

void FloatVariable::SaveValue() {
    prefs().SetFloat(name(), _value);
}

void FloatVariable::LoadValue() {
    Loaded = true;
    _value = prefs().GetFloat(name(), defaultValue);
}

void FloatVariable::Describe(Engine::TypeBuilder<FloatVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    // The template argument picks the overload by its parameter type.
    t.Operation<float>("SetValue", &FloatVariable::SetValue);
    t.Operation<FloatVariable*>("SetValue", &FloatVariable::SetValue);
    t.Operation<float>("ApplyChange", &FloatVariable::ApplyChange);
    t.Operation<FloatVariable*>("ApplyChange", &FloatVariable::ApplyChange);
    t.Operation("Clamp", &FloatVariable::Clamp);
    t.Operation("Clamp01", &FloatVariable::Clamp01);
}

} // namespace GameCore
