/*
 * Registers the navigation types in the shared registry, after the physics types.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterNavigationTypes() {
    RegisterPhysicsTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    // Finding the agent type means an earlier call got through, so the enum is skipped too and
    // nothing is registered twice here.
    if (registry.Find<NavMeshAgent>()) return;
    registry.RegisterEnum<NavMeshPathStatus>("Engine.NavMeshPathStatus",
                                             {{"PathComplete", NavMeshPathStatus::PathComplete},
                                              {"PathPartial", NavMeshPathStatus::PathPartial},
                                              {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    registry.Register<NavMeshAgent>("Engine.NavMeshAgent");
}

} // namespace Engine
