/*
 * Points the arrow at the trader on start, then waits for a trade report that names the task's
 * loot. A missing arrow or trader is logged and does not stop the task.
 */
#include "missions/tasks/TradeLoot.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/log/Log.h"

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

void TradeLoot::StartTask() {
    AMonoTask::StartTask();
    // A task already ended by the base start shows no arrow and logs nothing here.
    if (!running()) return;
    Arrow* arrow = _arrow.get();
    if (!arrow)
        Engine::Log::Error(err("TradeLoot ") + mb(name()) + err(" has no _arrow; the trader is not shown."),
                           this);
    else if (Engine::Transform* trader = _target.get())
        arrow->Show(trader);
    else
        Engine::Log::Error(
            err("TradeLoot ") + mb(name()) + err(" has no trader (_target unset or destroyed)."), this);
}

void TradeLoot::OnLootTraded(Loot* loot) {
    // An unset `_loot` matches nothing, since null reports are rejected first.
    if (loot && loot == _loot.get()) CompleteTask();
}

void TradeLoot::Describe(Engine::TypeBuilder<TradeLoot>& t) {
    t.Base<AMonoTask>();
    ENGINE_FIELD(t, _loot);
    ENGINE_FIELD(t, _target);
    t.Operation<Loot*>("OnLootTraded", &TradeLoot::OnLootTraded);
}

} // namespace QuestEngine
