/*
 * Turns floats, other variables and increments into a plain int and passes it to the inherited
 * SetValue, which notifies and saves when savable. Copying or adding another variable reads its
 * value(), so a savable source is loaded first. LoadValue fills _value directly, so loading calls
 * no handlers.
 */
#include "GameCore/variables/IntVariable.h"

#include "engine/math/Mathf.h"

namespace GameCore {

void IntVariable::SetValue(float value) {
    // The int argument selects the inherited overload, so this does not call itself.
    SetValue(Engine::Mathf::TruncateToInt(value));
}

void IntVariable::SetValue(IntVariable* other) {
    if (!other) {
        Engine::Log::Error("IntVariable.SetValue: no variable to copy from; the value stays as it is.", this);
        return;
    }
    SetValue(other->value());
}

IntVariable& IntVariable::Init(int value) {
    SetValue(value);
    return *this;
}

void IntVariable::ApplyChange(int amount) {
    // Wrapping avoids signed overflow, which is undefined in C++: 2147483647 plus 1 gives
    // -2147483648.
    SetValue(WrappingAdd(value(), amount));
}

void IntVariable::ApplyChange(IntVariable* other) {
    if (!other) {
        Engine::Log::Error("IntVariable.ApplyChange: no variable to add; the value stays as it is.", this);
        return;
    }
    ApplyChange(other->value());
}

std::string IntVariable::ToString() {
    // Building the text can trigger the first load of a savable variable through value().
    return Object::ToString() + " " + std::to_string(value());
}

void IntVariable::SaveValue() {
    prefs().SetInt(name(), LoadStored<int>(_value));
}

void IntVariable::LoadValue() {
    Loaded = true;
    _value = prefs().GetInt(name(), defaultValue);
}

void IntVariable::Describe(Engine::TypeBuilder<IntVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<int>("SetValue", &IntVariable::SetValue);
    t.Operation<float>("SetValue", &IntVariable::SetValue);
    t.Operation<IntVariable*>("SetValue", &IntVariable::SetValue);
    t.Operation<int>("ApplyChange", &IntVariable::ApplyChange);
    t.Operation<IntVariable*>("ApplyChange", &IntVariable::ApplyChange);
    t.Operation("Increment", &IntVariable::Increment);
    t.Operation("Decrement", &IntVariable::Decrement);
}

} // namespace GameCore
