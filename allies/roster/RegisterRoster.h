#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the ally roster with the type registry.
void RegisterRoster(Engine::TypeRegistry& registry);

} // namespace QuestEngine
