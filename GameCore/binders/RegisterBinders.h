#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the components that publish parts of their entity through variables.
void RegisterBinders(Engine::TypeRegistry& registry);

} // namespace GameCore
