/*
 * Registers two tag entry structs and the component whose lists hold them, each under a name
 * string prefixed with "GameCore.".
 */
#include "GameCore/components/RegisterComponents.h"

#include "GameCore/components/TriggerTagActions.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterComponents(Engine::TypeRegistry& registry) {
    registry.Register<TagAction>("GameCore.TagAction");
    registry.Register<TagActionInside>("GameCore.TagActionInside");
    registry.Register<TriggerTagActions>("GameCore.TriggerTagActions");
}

} // namespace GameCore
