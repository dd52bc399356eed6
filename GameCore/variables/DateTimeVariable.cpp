/*
 * Keeps a date-time in the breakdown customValue and treats _value as a copy rebuilt from it on
 * each read. Writing and loading therefore refresh both. Showing and saving go through value(), so
 * they use what the breakdown holds at that moment.
 */
#include "GameCore/variables/DateTimeVariable.h"

#include "engine/core/Clock.h"

namespace GameCore {

DateTimeVariable* DateTimeVariable::From(const Engine::DateTime& value) {
    auto* variable = Engine::Runtime::Current().CreateAsset<DateTimeVariable>();
    variable->SetValue(value);
    return variable;
}

Engine::DateTime DateTimeVariable::value() {
    _value = customValue.ToDateTime();
    return _value;
}

void DateTimeVariable::SetValue(Engine::DateTime value) {
    // Filled before the handlers run, because a handler that calls value() gets its answer from
    // customValue.
    customValue = CustomDateTime::From(value);
    _value = value;
    OnValueChanged.Invoke(value);
}

void DateTimeVariable::SetValueAsNow() {
    SetValue(Engine::DeviceClock::Now());
}

void DateTimeVariable::ShowValue() {
    Engine::Log::Info(value().ToString(), this);
}

void DateTimeVariable::SaveValue() {
    prefs().SetString(name(), value().ToString());
}

void DateTimeVariable::LoadValue() {
    Loaded = true;
    const std::string text = prefs().GetString(name(), Engine::DateTime::MinValue().ToString());
    _value = Engine::DateTime::Parse(text).value_or(Engine::DateTime::MinValue());
    // Without this step the next value() would rebuild _value from the old breakdown and lose what
    // was just loaded.
    customValue = CustomDateTime::From(_value);
}

void DateTimeVariable::Describe(Engine::TypeBuilder<DateTimeVariable>& t) {
    DescribeCommon(t);
    ENGINE_FIELD(t, onValueChanged);
    ENGINE_FIELD(t, customValue);
    ENGINE_FIELD(t, CustomDefault);
    t.Operation("SetValueAsNow", &DateTimeVariable::SetValueAsNow);
    t.Operation("ShowValue", &DateTimeVariable::ShowValue);
}

} // namespace GameCore
