#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the task types (counting and single-event tasks) with the type registry.
void RegisterTasks(Engine::TypeRegistry& registry);

} // namespace QuestEngine
