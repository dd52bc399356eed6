/*
 * Gathers the registration of the way network and the movers into one call on the shared type
 * registry.
 */
#include "world/WorldTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/movers/RegisterMovers.h"
#include "world/waypoints/RegisterWaypoints.h"

namespace QuestEngine {

void RegisterWorldTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterWaypoints(registry);
    RegisterMovers(registry);
}

} // namespace QuestEngine
