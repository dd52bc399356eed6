#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the savable variables and the value records they hold with the type registry.
void RegisterVariables(Engine::TypeRegistry& registry);

} // namespace GameCore
