/*
 * Puts the way network's types into the type registry, each under a fixed string name that is
 * independent of the C++ class name.
 */
#include "world/waypoints/RegisterWaypoints.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/waypoints/Crossway.h"
#include "world/waypoints/Explorer.h"
#include "world/waypoints/InOutWaypointPair.h"
#include "world/waypoints/InternalWaypointTrigger.h"
#include "world/waypoints/InternalWaypoints.h"
#include "world/waypoints/Way.h"
#include "world/waypoints/WaypointTrigger.h"

namespace QuestEngine {

void RegisterWaypoints(Engine::TypeRegistry& registry) {
    registry.Register<Explorer>("QuestEngine.Explorer");
    registry.Register<InOutWaypointPair>("QuestEngine.InOutWaypointPair");
    registry.Register<InternalWaypoints>("QuestEngine.InternalWaypoints");
    registry.Register<Crossway>("QuestEngine.Crossway");
    registry.Register<InternalWaypointTrigger>("QuestEngine.InternalWaypointTrigger");
    registry.Register<WaypointTrigger>("QuestEngine.WaypointTrigger");
    // Way is a plain struct with no Component base, so its Describe lists fields only.
    registry.Register<Way>("QuestEngine.Way");
}

} // namespace QuestEngine
