/*
 * Filters repeats, compares through the subclass's Compare and invokes the events.
 */
#include "GameCore/conditions/FloatComparisonEventCondition.h"

#include "GameCore/conditions/EventConditionLog.h"
#include "engine/text/Format.h"

namespace GameCore {

void FloatComparisonEventCondition::DoCondition(float value) {
    if (useDirtyValue && dirtyValue == value) return;
    // Stored before any event runs, so with the filter on, a handler sending the same value back
    // is ignored instead of recursing.
    dirtyValue = value;
    const float comparison = comparisonValue.value();
    const bool result = Compare(value, comparison);
    // With inverse set, a true result sends false here while onTrue still runs.
    onInvoke.Invoke(result != inverse);
    SceneEventVoid& branch = result ? onTrue : onFalse;
    branch.Invoke();
    if (debug)
        LogEventCondition(*this, Engine::Format("{0}", comparison), result, Engine::Format("{0}", value),
                          branch);
}

} // namespace GameCore
