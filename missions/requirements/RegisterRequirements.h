#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the mission requirements with the type registry.
void RegisterRequirements(Engine::TypeRegistry& registry);

} // namespace QuestEngine
