/*
 * Does span arithmetic by reading value(), computing a new span and passing it to SetValue.
 * AddSeconds, AddMinutes and AddHours just build a span for Add. Reads come from CustomValue,
 * while _value keeps the exact span between a write and the next read.
 */
#include "GameCore/variables/TimeSpanVariable.h"

namespace GameCore {

Engine::TimeSpan TimeSpanVariable::value() {
    _value = CustomValue.ToTimeSpan();
    return _value;
}

void TimeSpanVariable::SetValue(Engine::TimeSpan value) {
    // Filled before the handlers run, so a handler that calls value() gets the new span in hours,
    // minutes and seconds.
    CustomValue = CustomTimeSpan::From(value);
    _value = value;
    OnValueChanged.Invoke(value);
}

TimeSpanVariable& TimeSpanVariable::AddSeconds(int seconds) {
    return Add(Engine::TimeSpan(0, 0, seconds));
}
TimeSpanVariable& TimeSpanVariable::AddMinutes(int minutes) {
    return Add(Engine::TimeSpan(0, minutes, 0));
}
TimeSpanVariable& TimeSpanVariable::AddHours(int hours) {
    return Add(Engine::TimeSpan(hours, 0, 0));
}

TimeSpanVariable& TimeSpanVariable::Add(Engine::TimeSpan span) {
    SetValue(value() + span);
    return *this;
}

void TimeSpanVariable::Subtract(Engine::TimeSpan span) {
    SetValue(value() - span);
}

void TimeSpanVariable::SubtractToZero(Engine::TimeSpan span) {
    const Engine::TimeSpan current = value();
    // An equal or larger span ends at zero: 10 s minus 4 s gives 6 s, 4 s minus 10 s gives zero.
    SetValue(span < current ? current - span : Engine::TimeSpan::Zero());
}

TimeSpanVariable& TimeSpanVariable::Reset() {
    SetValue(Engine::TimeSpan::Zero());
    return *this;
}

void TimeSpanVariable::ResetToZero() {
    Reset();
    // The handlers are called twice, first with zero and then with one second.
    AddSeconds(1);
}

void TimeSpanVariable::ShowValue() {
    Engine::Log::Info(value().ToString(), this);
}

void TimeSpanVariable::SaveValue() {
    // Taken from _value without a read, so 25 hours just written is saved whole; once value() has
    // run, 1 hour is saved.
    prefs().SetString(name(), _value.ToString());
}

void TimeSpanVariable::LoadValue() {
    Loaded = true;
    const std::string text = prefs().GetString(name(), Engine::TimeSpan::Zero().ToString());
    _value = Engine::TimeSpan::Parse(text).value_or(Engine::TimeSpan::Zero());
    // Reads rebuild from CustomValue, so the loaded span has to be copied there to survive the
    // next value().
    CustomValue = CustomTimeSpan::From(_value);
}

void TimeSpanVariable::Describe(Engine::TypeBuilder<TimeSpanVariable>& t) {
    DescribeCommon(t);
    ENGINE_FIELD(t, onValueChanged);
    ENGINE_FIELD(t, CustomValue);
    ENGINE_FIELD(t, CustomDefault);
    t.Operation<int>("AddSeconds", &TimeSpanVariable::AddSeconds);
    t.Operation<int>("AddMinutes", &TimeSpanVariable::AddMinutes);
    t.Operation<int>("AddHours", &TimeSpanVariable::AddHours);
    t.Operation("Reset", &TimeSpanVariable::Reset);
    t.Operation("ResetToZero", &TimeSpanVariable::ResetToZero);
    t.Operation("ShowValue", &TimeSpanVariable::ShowValue);
}

} // namespace GameCore
