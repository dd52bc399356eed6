#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the components that bind variables to the scene: publishers and text setters.
void RegisterBinders(Engine::TypeRegistry& registry);

} // namespace GameCore
