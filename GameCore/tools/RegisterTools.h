#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the debug logging and diagnostics components with the type registry.
void RegisterTools(Engine::TypeRegistry& registry);

} // namespace GameCore
