/*
 * Fetches the shared type registry once and hands it to the stats, upgrades, loot and experience
 * registrations in that order; a new progression type belongs in one of those four.
 */
#include "progression/ProgressionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/experience/RegisterExperience.h"
#include "progression/loot/RegisterLoot.h"
#include "progression/stats/RegisterStats.h"
#include "progression/upgrades/RegisterUpgrades.h"

namespace QuestEngine {

void RegisterProgressionTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterStats(registry);
    RegisterUpgrades(registry);
    RegisterLoot(registry);
    RegisterExperience(registry);
}

} // namespace QuestEngine
