/*
 * Enters the requirement components in the type registry, each under an explicit text name.
 */
#include "missions/requirements/RegisterRequirements.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/requirements/ARequirement.h"
#include "missions/requirements/AllyCountRequirement.h"
#include "missions/requirements/LevelRequirement.h"
#include "missions/requirements/StatRequirement.h"
#include "missions/requirements/StatRequirmentsByCurrentPercent.h"

namespace QuestEngine {

void RegisterRequirements(Engine::TypeRegistry& registry) {
    // The base that the four types below name in their `Describe` comes first. The names are plain
    // strings, so renaming a class in C++ does not change the name it is registered under.
    registry.Register<ARequirement>("QuestEngine.ARequirement");
    registry.Register<AllyCountRequirement>("QuestEngine.AllyCountRequirement");
    registry.Register<LevelRequirement>("QuestEngine.LevelRequirement");
    registry.Register<StatRequirement>("QuestEngine.StatRequirement");
    registry.Register<StatRequirmentsByCurrentPercent>("QuestEngine.StatRequirmentsByCurrentPercent");
}

} // namespace QuestEngine
