#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the variable references and the runtime sets with the type registry.
void RegisterReferences(Engine::TypeRegistry& registry);

} // namespace GameCore
