#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Brindle {

/// Registers the spawners ("Brindle.Spawner", "Brindle.SpawnerProxy", "QuestEngine.SectorSpawner").
void RegisterSpawners(Engine::TypeRegistry& registry);

} // namespace Brindle
