#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the stats, their consumers and displays, and their events with the type registry.
void RegisterStats(Engine::TypeRegistry& registry);

} // namespace QuestEngine
