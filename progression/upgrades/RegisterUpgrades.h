#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuestEngine {

/// Registers the upgrade window, pads and pips with the type registry.
void RegisterUpgrades(Engine::TypeRegistry& registry);

} // namespace QuestEngine
