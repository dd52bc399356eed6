/*
 * Registers the path status enum and the agent in the registry it is given, and ties navigation
 * into scene loading.
 */
#include "engine/navigation/RegisterNavigation.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void RegisterNavigation(TypeRegistry& registry) {
    registry.RegisterEnum<NavMeshPathStatus>("Engine.NavMeshPathStatus",
                                             {{"PathComplete", NavMeshPathStatus::PathComplete},
                                              {"PathPartial", NavMeshPathStatus::PathPartial},
                                              {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    registry.Register<NavMeshAgent>("Engine.NavMeshAgent");
    // The hook goes to Runtime itself, not to the registry passed in, so it is not tied to that
    // registry.
    Runtime::AddSceneLoadHook(&NavigationWorld::CreateForScene);
}

} // namespace Engine
