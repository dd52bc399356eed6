/*
 * Counts a reported death through the base's `ForwardProgress` when the entity is found in the
 * target set.
 */
#include "missions/tasks/KillTask.h"

#include "engine/text/Format.h"

namespace QuestEngine {

void KillTask::OnNPCDeath(Engine::Entity* entity) {
    GameCore::TransformRuntimeSet* targets = _runtimeSet.get();
    // The transform must still be in the set when the death is reported; one removed earlier is
    // not counted.
    if (!entity || !targets || !targets->Contains(&entity->transform())) return;
    ForwardProgress();
}

void KillTask::UpdateShortDescritpoion() {
    SetShortDescription(Engine::Format("Kill {0} {1}/{2}", TargetsName(), currentCount, _count));
}

void KillTask::Describe(Engine::TypeBuilder<KillTask>& t) {
    t.Base<ACountTask>();
    t.Operation<Engine::Entity*>("OnNPCDeath", &KillTask::OnNPCDeath);
}

} // namespace QuestEngine
