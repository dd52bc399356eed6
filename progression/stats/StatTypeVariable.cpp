/*
 * Lets one variable take over the stat another one holds at the time of the call; later changes of
 * the other are not followed.
 */
#include "progression/stats/StatTypeVariable.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void StatTypeVariable::SetValue(StatTypeVariable* other) {
    if (!other) {
        Engine::Log::Error("StatTypeVariable.SetValue: no variable given; the value is kept.", this);
        return;
    }
    // The argument is a StatType*, so this reaches the inherited overload rather than calling
    // itself.
    SetValue(other->value());
}

void StatTypeVariable::Describe(Engine::TypeBuilder<StatTypeVariable>& t) {
    DescribeCommon(t);
    DescribeValues(t);
    ENGINE_FIELD(t, onValueChanged);
    t.Operation<StatType*>("SetValue", &StatTypeVariable::SetValue);
    t.Operation<StatTypeVariable*>("SetValue", &StatTypeVariable::SetValue);
}

} // namespace QuestEngine
