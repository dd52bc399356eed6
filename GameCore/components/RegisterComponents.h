#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the scene components that connect physics contacts to authored wiring.
void RegisterComponents(Engine::TypeRegistry& registry);

} // namespace GameCore
