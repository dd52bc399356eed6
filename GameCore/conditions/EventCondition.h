#pragma once

#include "GameCore/conditions/EventConditionLog.h"
#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"

namespace GameCore {

/// Receives a value (usually from another component's scene event), compares it with
/// `comparisonValue` for equality and invokes `onTrue` or `onFalse`.
///
/// With `useDirtyValue` a value equal to the last one received is ignored; `dirtyValue` starts at the
/// type's default, so a first call with that default is ignored too.
template <class ValueType>
class EventCondition : public Engine::Component {
public:
    /// Compares and branches, unless filtered as a repeat.
    void DoCondition(ValueType value) {
        if (useDirtyValue && dirtyValue == value) return;
        dirtyValue = value;
        const bool result = value == comparisonValue;
        SceneEventVoid& branch = result ? onTrue : onFalse;
        branch.Invoke();
        AfterBranch(result);
        if (debug)
            LogEventCondition(*this, DebugStringExtensions::so(Engine::Format("{0}", comparisonValue)),
                              result, Engine::Format("{0}", value), branch);
    }

    ValueType comparisonValue{};
    SceneEventVoid onTrue;
    SceneEventVoid onFalse;
    bool debug = false;
    bool useDirtyValue = true; ///< ignore a value equal to the previous one
    ValueType dirtyValue{};    ///< the last value received

protected:
    EventCondition() = default;
    /// Runs after `onTrue`/`onFalse`, before the debug line.
    virtual void AfterBranch(bool /*result*/) {}

    /// The fields in authored order, with `_onInvoke` between `onFalse` and `debug` when given.
    template <class T>
    static void DescribeEventCondition(Engine::TypeBuilder<T>& t, SceneEventBool T::*onInvoke = nullptr) {
        t.template Base<Engine::Component>();
        ENGINE_FIELD(t, comparisonValue);
        ENGINE_FIELD(t, onTrue);
        ENGINE_FIELD(t, onFalse);
        if (onInvoke) t.Field("_onInvoke", onInvoke);
        ENGINE_FIELD(t, debug);
        ENGINE_FIELD(t, useDirtyValue);
        ENGINE_FIELD(t, dirtyValue);
        t.template Operation<ValueType>("DoCondition", &EventCondition::DoCondition);
    }
};

} // namespace GameCore
