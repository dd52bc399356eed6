#include "missions/tasks/RegisterTasks.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/tasks/ACountTask.h"
#include "missions/tasks/FillStatTask.h"
#include "missions/tasks/KillTask.h"
#include "missions/tasks/ReachTask.h"
#include "missions/tasks/TameAllyTask.h"
#include "missions/tasks/UpgradeTask.h"

namespace QuestEngine {

void RegisterTasks(Engine::TypeRegistry& registry) {
    registry.Register<ACountTask>("QuestEngine.ACountTask");
    registry.Register<KillTask>("QuestEngine.KillTask");
    registry.Register<FillStatTask>("QuestEngine.FillStatTask");
    registry.Register<ReachTask>("QuestEngine.ReachTask");
    registry.Register<TameAllyTask>("QuestEngine.TameAllyTask");
    registry.Register<UpgradeTask>("QuestEngine.UpgradeTask");
}

} // namespace QuestEngine
