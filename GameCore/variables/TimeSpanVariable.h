#pragma once

#include "GameCore/events/SceneEventTimeSpan.h"
#include "GameCore/variables/CustomDateTime.h"
#include "GameCore/variables/CustomTimeSpan.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

/// A time span variable of hours, minutes and seconds, stored as the invariant span text
/// ("[-][d.]hh:mm:ss[.fffffff]").
///
/// The value lives in the authored breakdown `CustomValue`, which keeps hours, minutes and seconds only
/// (25 hours read back as 01:00:00). Writing calls the `OnValueChanged` handlers only: it neither raises
/// the scene event nor saves. `SaveValue()` stores the span last written (or last rebuilt by a read).
class TimeSpanVariable : public SavableVariable<Engine::TimeSpan> {
public:
    [[nodiscard]] Engine::TimeSpan value() override;
    void SetValue(Engine::TimeSpan value) override;

    /// value + the seconds, minutes, hours or span; each returns this variable.
    TimeSpanVariable& AddSeconds(int seconds);
    TimeSpanVariable& AddMinutes(int minutes);
    TimeSpanVariable& AddHours(int hours);
    TimeSpanVariable& Add(Engine::TimeSpan span);
    /// value - span (may go negative).
    void Subtract(Engine::TimeSpan span);
    /// value - span when span < value, otherwise zero.
    void SubtractToZero(Engine::TimeSpan span);
    /// Sets zero and returns this variable.
    TimeSpanVariable& Reset();
    /// Sets zero, then adds one second: the value ends at 00:00:01.
    void ResetToZero();
    [[nodiscard]] bool IsZero() { return value().TotalSeconds() == 0; }
    /// Writes the value to the log.
    void ShowValue();

    void SaveValue() override;
    void LoadValue() override;
    SceneEventTimeSpan& sceneEvent() override { return onValueChanged; }

    SceneEventTimeSpan onValueChanged;
    CustomTimeSpan CustomValue;
    CustomTimeSpan CustomDefault;

    static void Describe(Engine::TypeBuilder<TimeSpanVariable>& t);

protected:
    Engine::TimeSpan ResetValue() override { return CustomDefault.ToTimeSpan(); }
};

} // namespace GameCore
