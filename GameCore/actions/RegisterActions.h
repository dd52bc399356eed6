#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the game actions and the action components.
void RegisterActions(Engine::TypeRegistry& registry);

} // namespace GameCore
