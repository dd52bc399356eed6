/*
 * Passes a pick-up report on to the base's `ForwardProgress` when it names the task's loot; the
 * base counts it and has the description rewritten through `UpdateShortDescritpoion`.
 */
#include "missions/tasks/CollectTask.h"

#include "engine/text/Format.h"

namespace QuestEngine {

void CollectTask::OnLootPicuped(Loot* loot) {
    // Without the null test a null report would match an unset `_loot`.
    if (loot && loot == _loot.get()) ForwardProgress();
}

void CollectTask::UpdateShortDescritpoion() {
    SetShortDescription(Engine::Format("Collect {0} {1}/{2}", TargetsName(), currentCount, _count));
}

void CollectTask::Describe(Engine::TypeBuilder<CollectTask>& t) {
    t.Base<ACountTask>();
    ENGINE_FIELD(t, _loot);
    t.Operation<Loot*>("OnLootPicuped", &CollectTask::OnLootPicuped);
    t.Property("Count", &CollectTask::SetCount);
}

} // namespace QuestEngine
