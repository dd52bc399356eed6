#pragma once

#include "engine/core/Entity.h"
#include "missions/tasks/ACountTask.h"

namespace QuestEngine {

/// Counts the deaths of its targets: an entity counts when its transform is in `_runtimeSet`.
/// Short description: "Kill {0} {1}/{2}" (targets' name, count, goal).
class KillTask : public ACountTask {
public:
    /// Counts `entity` when it is one of the targets; anything else is ignored.
    void OnNPCDeath(Engine::Entity* entity);
    void UpdateShortDescritpoion() override;

    static void Describe(Engine::TypeBuilder<KillTask>& t);
};

} // namespace QuestEngine
