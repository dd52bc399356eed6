/*
 * Binds five ally-spawning component classes to string names in the registry it is given, and
 * keeps no state of its own.
 */
#include "allies/spawning/RegisterAllySpawning.h"

#include "allies/spawning/AllyNavigationMover.h"
#include "allies/spawning/AllyPathNavigation.h"
#include "allies/spawning/AllySpawner.h"
#include "allies/spawning/FamallyPivotsManager.h"
#include "allies/spawning/PlayerTargetFromAllyProvider.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterAllySpawning(Engine::TypeRegistry& registry) {
    registry.Register<AllySpawner>("QuestEngine.AllySpawner");
    registry.Register<AllyNavigationMover>("QuestEngine.AllyNavigationMover");
    registry.Register<AllyPathNavigation>("QuestEngine.AllyPathNavigation");
    // The string repeats the class's own spelling; changing only one of the two would leave them
    // out of step.
    registry.Register<FamallyPivotsManager>("QuestEngine.FamallyPivotsManager");
    registry.Register<PlayerTargetFromAllyProvider>("QuestEngine.PlayerTargetFromAllyProvider");
}

} // namespace QuestEngine
