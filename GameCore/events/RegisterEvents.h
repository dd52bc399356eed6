#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the game events, their listeners and the lifecycle scene event components with the type
/// registry.
void RegisterEvents(Engine::TypeRegistry& registry);

} // namespace GameCore
