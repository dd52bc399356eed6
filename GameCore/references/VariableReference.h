#pragma once

#include "GameCore/variables/StoredValue.h"
#include "engine/events/Delegate.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <vector>

namespace GameCore {

/// An authored field that is either a constant typed in place or a link to a savable variable; code
/// reads and writes it the same way in both cases. It reads the constant when `UseConstant` is set or no
/// variable is linked.
///
/// Change handlers follow the linked variable's `OnValueChanged` when one is linked at the time they are
/// added; otherwise they hear writes of the constant made through the reference.
template <class TVariable, class TValue>
struct VariableReference {
    bool UseConstant = false;
    StoredValue<TValue> ConstantValue{};
    Engine::Ref<TVariable> Variable;
    Engine::SceneEvent<TValue> _onValueChanged;

    /// The constant, or the linked variable's value.
    [[nodiscard]] TValue value() const {
        if (TVariable* variable = LinkedVariable()) return variable->value();
        return LoadStored<TValue>(ConstantValue);
    }
    /// The same as value().
    [[nodiscard]] TValue ValueFast() const { return value(); }
    /// Writes the linked variable (full notification), or the constant (notifying the reference's handlers).
    void SetValue(TValue value) {
        if (TVariable* variable = LinkedVariable()) {
            variable->SetValue(value);
            return;
        }
        ConstantValue = StoredValue<TValue>(value);
        _onValueChanged.Invoke(value);
    }

    /// Subscribes `handler` to changes of the referenced value until the connection goes away.
    [[nodiscard]] Engine::Connection ConnectOnValueChanged(std::function<void(TValue)> handler) {
        if (TVariable* variable = LinkedVariable())
            return variable->OnValueChanged.Connect(std::move(handler));
        return _onValueChanged.Connect(std::move(handler));
    }

    template <class T>
    static void DescribeReference(Engine::TypeBuilder<T>& t) {
        ENGINE_FIELD(t, UseConstant);
        ENGINE_FIELD(t, ConstantValue);
        ENGINE_FIELD(t, Variable);
        ENGINE_FIELD(t, _onValueChanged);
    }

protected:
    [[nodiscard]] TVariable* LinkedVariable() const { return UseConstant ? nullptr : Variable.get(); }
};

} // namespace GameCore
