#pragma once

#include "engine/events/Connection.h"
#include "missions/tasks/ACountTask.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Counts the rises of a stat by whole units: a rise from 20.0 to 27.9 counts 7 and remembers 27, so
/// that a further rise to 30.2 counts 3. Falls are not counted. Completes once, also when one rise
/// carries the count past `_count`. Short description: "Fill  {0} {1}/{2}" (stat name, count, goal).
class FillStatTask : public ACountTask {
public:
    /// Remembers the stat's value, runs the counting start and follows the stat until the task ends.
    void StartTask() override;
    /// Stops following the stat, then completes.
    void CompleteTask() override;
    /// Counts the whole units the value rose by since the value seen last.
    void OnValueChnged(float value);
    void UpdateShortDescritpoion() override;

    Engine::Ref<StatType> _stat;
    int _currentValue = 0; ///< the stat's value seen last, truncated

    static void Describe(Engine::TypeBuilder<FillStatTask>& t);

protected:
    void OnDisable() override;

private:
    Engine::Connection valueChanged_;
};

} // namespace QuestEngine
