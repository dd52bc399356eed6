#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the needs, the need aggregators and the upgrade validator with the type registry.
void RegisterNeeds(Engine::TypeRegistry& registry);

} // namespace QuestEngine
