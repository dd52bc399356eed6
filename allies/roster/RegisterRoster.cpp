/*
 * Makes AllyInfo known to the type registry under the fixed name "QuestEngine.AllyInfo".
 */
#include "allies/roster/RegisterRoster.h"

#include "allies/roster/AllyInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterRoster(Engine::TypeRegistry& registry) {
    registry.Register<AllyInfo>("QuestEngine.AllyInfo");
}

} // namespace QuestEngine
