#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the loot kinds, pick-up, magnet, trade, gift and offer types with the type registry.
void RegisterLoot(Engine::TypeRegistry& registry);

} // namespace QuestEngine
