#pragma once

#include "GameCore/events/PayloadText.h"
#include "GameCore/tools/GameTrace.h"
#include "GameCore/variables/ASavableVariable.h"
#include "GameCore/variables/StoredValue.h"
#include "engine/events/Delegate.h"
#include "engine/events/SceneEvent.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <string>

namespace GameCore {

/// A variable asset of one value type. Writing `SetValue` stores the value, calls the `OnValueChanged`
/// handlers, raises the typed scene event with the value as it is after the handlers, then saves when
/// savable; there is no comparison with the old value. Reading `value()` loads a savable variable first
/// when it was not loaded in this run.
template <class TValue>
class SavableVariable : public ASavableVariable {
public:
    using ValueType = TValue;

    /// The current value (loads a savable variable on its first read).
    [[nodiscard]] virtual TValue value() {
        if (IsSavable() && !Loaded) LoadValue();
        return LoadStored<TValue>(_value);
    }
    /// Writes the value with full notification and, when savable, an immediate save.
    virtual void SetValue(TValue value) {
        _value = StoredValue<TValue>(value);
        if (ITraceSink* trace = GameTrace::sink) trace->VariableWritten(*this, TracedText(value));
        OnValueChanged.Invoke(value);
        sceneEvent().Invoke(LoadStored<TValue>(_value));
        if (IsSavable()) SaveValue();
    }
    /// The typed scene event the content wires (`onValueChanged`).
    [[nodiscard]] virtual Engine::SceneEvent<TValue>& sceneEvent() = 0;

    /// The authored default.
    [[nodiscard]] TValue DefaultValue() const { return LoadStored<TValue>(defaultValue); }
    [[nodiscard]] bool IsSavable() const override { return isSavable; }
    /// Whether the stored value was read in this run.
    [[nodiscard]] bool loaded() const { return Loaded; }

    /// Returns to the authored default when `ResetByDefault` is set, then saves even when not savable.
    void ResetDefault() override {
        if (!ResetByDefault) return;
        SetValue(ResetValue());
        SaveValue();
    }

    std::string DeveloperDescription;
    std::string categoryTag = "Default";
    bool isSavable = false;
    StoredValue<TValue> _value{};
    StoredValue<TValue> defaultValue{};
    bool ResetByDefault = false;
    /// Code handlers, called before the scene event.
    Engine::Delegate<void(TValue)> OnValueChanged;
    bool Loaded = false;

    /// Describes the fields every variable type shares (called by the concrete types' Describe).
    template <class T>
    static void DescribeCommon(Engine::TypeBuilder<T>& t) {
        t.template Base<ASavableVariable>();
        ENGINE_FIELD(t, DeveloperDescription);
        ENGINE_FIELD(t, categoryTag);
        ENGINE_FIELD(t, isSavable);
        ENGINE_FIELD(t, ResetByDefault);
        t.Property("Value", &SavableVariable::SetValue);
        t.Operation("SaveValue", &SavableVariable::SaveValue);
        t.Operation("LoadValue", &SavableVariable::LoadValue);
        t.Operation("ResetDefault", &SavableVariable::ResetDefault);
    }
    /// The value and default fields, for value types the content can author.
    template <class T>
    static void DescribeValues(Engine::TypeBuilder<T>& t) {
        ENGINE_FIELD(t, _value);
        ENGINE_FIELD(t, defaultValue);
    }

protected:
    /// The value `ResetDefault` writes.
    [[nodiscard]] virtual TValue ResetValue() { return DefaultValue(); }

    static Engine::Prefs& prefs() { return Engine::Runtime::Current().prefs(); }
};

} // namespace GameCore
