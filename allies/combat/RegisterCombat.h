#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the factions, can-attack checkers, targeting, melee and NPC death relay types.
void RegisterCombat(Engine::TypeRegistry& registry);

} // namespace QuestEngine
