/*
 * Puts the task types into the registry under fixed names, with `ACountTask` ahead of the types
 * derived from it and `CollectTask` ahead of `ScareTask`. A new task type needs a line here,
 * placed after its base.
 */
#include "missions/tasks/RegisterTasks.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/tasks/ACountTask.h"
#include "missions/tasks/CollectTask.h"
#include "missions/tasks/FillStatTask.h"
#include "missions/tasks/KillTask.h"
#include "missions/tasks/ReachTask.h"
#include "missions/tasks/ScareTask.h"
#include "missions/tasks/TameAllyTask.h"
#include "missions/tasks/TradeLoot.h"
#include "missions/tasks/UpgradeTask.h"

namespace QuestEngine {

void RegisterTasks(Engine::TypeRegistry& registry) {
    // The names are plain strings, so renaming a class does not change the name it is registered
    // under.
    registry.Register<ACountTask>("QuestEngine.ACountTask");
    registry.Register<CollectTask>("QuestEngine.CollectTask");
    registry.Register<ScareTask>("QuestEngine.ScareTask");
    registry.Register<KillTask>("QuestEngine.KillTask");
    registry.Register<FillStatTask>("QuestEngine.FillStatTask");
    registry.Register<ReachTask>("QuestEngine.ReachTask");
    registry.Register<TameAllyTask>("QuestEngine.TameAllyTask");
    registry.Register<TradeLoot>("QuestEngine.TradeLoot");
    registry.Register<UpgradeTask>("QuestEngine.UpgradeTask");
}

} // namespace QuestEngine
