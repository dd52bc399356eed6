/*
 * Fills the shared type registry with the mission types by handing it in turn to one register
 * function per group, from rewards to needs; a new group has to come after the groups that hold
 * its base types.
 */
#include "missions/MissionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/controllers/RegisterControllers.h"
#include "missions/flow/RegisterFlow.h"
#include "missions/hud/RegisterHud.h"
#include "missions/needs/RegisterNeeds.h"
#include "missions/requirements/RegisterRequirements.h"
#include "missions/rewards/RegisterRewards.h"
#include "missions/tasks/RegisterTasks.h"

namespace QuestEngine {

void RegisterMissionTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterRewards(registry);
    RegisterRequirements(registry);
    RegisterFlow(registry);
    RegisterControllers(registry);
    RegisterHud(registry);
    RegisterTasks(registry);
    RegisterNeeds(registry);
}

} // namespace QuestEngine
