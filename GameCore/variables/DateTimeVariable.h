#pragma once

#include "GameCore/events/SceneEventDateTime.h"
#include "GameCore/variables/CustomDateTime.h"
#include "GameCore/variables/SavableVariable.h"

namespace GameCore {

/// A date-time variable in whole seconds, stored as the invariant general text ("MM/dd/yyyy HH:mm:ss").
///
/// The value lives in the authored breakdown `customValue`; reading rebuilds it from there and never
/// loads, writing calls the `OnValueChanged` handlers only: it neither raises the scene event nor saves
/// (call `SaveValue()`, or let the asset save when it is disabled). Loading happens on enable or on an
/// explicit `LoadValue()`; an absent or unreadable text gives 0001-01-01 00:00:00.
class DateTimeVariable : public SavableVariable<Engine::DateTime> {
public:
    /// A new run-time variable (unnamed, not savable, owned by the runtime) holding `value`.
    [[nodiscard]] static DateTimeVariable* From(const Engine::DateTime& value);

    [[nodiscard]] Engine::DateTime value() override;
    void SetValue(Engine::DateTime value) override;
    /// Sets the device's current local date-time.
    void SetValueAsNow();
    /// True while the held date-time is the minimum one (never set, nothing stored).
    [[nodiscard]] bool isNew() { return value().Ticks() == 0; }
    operator Engine::DateTime() { return value(); }
    /// Writes the value to the log.
    void ShowValue();

    void SaveValue() override;
    void LoadValue() override;
    SceneEventDateTime& sceneEvent() override { return onValueChanged; }

    SceneEventDateTime onValueChanged;
    CustomDateTime customValue;
    CustomDateTime CustomDefault;

    static void Describe(Engine::TypeBuilder<DateTimeVariable>& t);

protected:
    Engine::DateTime ResetValue() override { return CustomDefault.ToDateTime(); }
};

} // namespace GameCore
