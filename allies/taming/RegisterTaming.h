#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the taming and child components, the ally agent and its helpers, and the two popups.
void RegisterTaming(Engine::TypeRegistry& registry);

} // namespace QuestEngine
