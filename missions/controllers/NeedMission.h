#pragma once

#include "engine/core/Transform.h"
#include "missions/flow/AMission.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// A mission that a need aggregator fills in before it runs: how many items its collect task asks for,
/// which stat its upgrade task names, which animal its reach task leads to. A setter whose task kind
/// the mission does not hold changes nothing.
class NeedMission : public AMission {
public:
    /// The first `UpgradeTask` gets `stat`.
    void SetStat(StatType* stat);
    /// The first `CollectTask` gets `count` as its goal.
    void SetCount(int count);
    /// The first `ReachTask` gets `target` (null: no target).
    void SetTarget(Engine::Transform* target);

    static void Describe(Engine::TypeBuilder<NeedMission>& t);

private:
    /// The first task in `_tasks` order that is a `T`, or null.
    template <class T>
    [[nodiscard]] T* GetTask() const {
        for (const Engine::Ref<AMonoTask>& task : _tasks)
            if (T* found = dynamic_cast<T*>(task.get())) return found;
        return nullptr;
    }
};

} // namespace QuestEngine
