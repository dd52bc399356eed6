#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the reward types, counts and their events with the type registry.
void RegisterRewards(Engine::TypeRegistry& registry);

} // namespace QuestEngine
