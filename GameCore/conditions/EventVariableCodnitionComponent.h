#pragma once

#include "GameCore/conditions/EventConditionLog.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"

namespace GameCore {

/// Receives a value and compares it for equality with a savable variable's current value, then invokes
/// `onTrue` or `onFalse`. Every call runs: there is no repeat filter. A concrete component fixes the
/// value and variable types and describes itself with `DescribeVariableCondition`.
template <class ValueType, class VariableType>
class EventVariableCodnitionComponent : public Engine::Component {
public:
    /// Compares with the variable and branches; without a variable, logs an error and invokes nothing.
    void DoCondition(ValueType value) {
        VariableType* compared = variable.get();
        if (!compared) {
            Engine::Log::Error(ToString() + ": no variable is set, so nothing is invoked. Set 'variable'.",
                               this);
            return;
        }
        const bool result = value == compared->value();
        SceneEventVoid& branch = result ? onTrue : onFalse;
        branch.Invoke();
        if (debug)
            LogEventCondition(*this, DebugStringExtensions::so(compared->name()), result,
                              Engine::Format("{0}", value), branch);
    }

    Engine::Ref<VariableType> variable;
    SceneEventVoid onTrue;
    SceneEventVoid onFalse;
    bool debug = false;

protected:
    EventVariableCodnitionComponent() = default;

    template <class T>
    static void DescribeVariableCondition(Engine::TypeBuilder<T>& t) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, variable);
        ENGINE_FIELD(t, onTrue);
        ENGINE_FIELD(t, onFalse);
        ENGINE_FIELD(t, debug);
        t.template Operation<ValueType>("DoCondition", &EventVariableCodnitionComponent::DoCondition);
    }
};

} // namespace GameCore
