#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the selectors and their entries with the type registry.
void RegisterSelectors(Engine::TypeRegistry& registry);

} // namespace GameCore
