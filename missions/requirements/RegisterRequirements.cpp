#include "missions/requirements/RegisterRequirements.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/requirements/ARequirement.h"

namespace QuestEngine {

void RegisterRequirements(Engine::TypeRegistry& registry) {
    registry.Register<ARequirement>("QuestEngine.ARequirement");
}

} // namespace QuestEngine
