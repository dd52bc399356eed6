/*
 * Ties the two spawner components and the proxy asset to their registry names; the sector spawner
 * keeps the prefix of its own namespace, which differs from this one.
 */
#include "spawning/spawners/RegisterSpawners.h"

#include "engine/reflect/TypeRegistry.h"
#include "spawning/spawners/SectorSpawner.h"
#include "spawning/spawners/Spawner.h"
#include "spawning/spawners/SpawnerProxy.h"

namespace Brindle {

void RegisterSpawners(Engine::TypeRegistry& registry) {
    registry.Register<Spawner>("Brindle.Spawner");
    registry.Register<SpawnerProxy>("Brindle.SpawnerProxy");
    registry.Register<QuestEngine::SectorSpawner>("QuestEngine.SectorSpawner");
}

} // namespace Brindle
