#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the ally spawner, the path navigation and the family's seats for content.
void RegisterAllySpawning(Engine::TypeRegistry& registry);

} // namespace QuestEngine
