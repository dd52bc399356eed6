#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the way network: explorers, crossways, areas and their doors, the way triggers.
void RegisterWaypoints(Engine::TypeRegistry& registry);

} // namespace QuestEngine
