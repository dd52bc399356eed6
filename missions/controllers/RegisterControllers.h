#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the concrete missions and mission controllers with the type registry.
void RegisterControllers(Engine::TypeRegistry& registry);

} // namespace QuestEngine
