#include "engine/navigation/RegisterNavigation.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void RegisterNavigation(TypeRegistry& registry) {
    registry.RegisterEnum<NavMeshPathStatus>("Engine.NavMeshPathStatus",
                                             {{"PathComplete", NavMeshPathStatus::PathComplete},
                                              {"PathPartial", NavMeshPathStatus::PathPartial},
                                              {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    registry.Register<NavMeshAgent>("Engine.NavMeshAgent");
}

} // namespace Engine
