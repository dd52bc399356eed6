#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the missions, tasks, their controller and their events with the type registry.
void RegisterFlow(Engine::TypeRegistry& registry);

} // namespace QuestEngine
