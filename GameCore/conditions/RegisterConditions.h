#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the conditions, logic resolvers and detection masks with the type registry.
void RegisterConditions(Engine::TypeRegistry& registry);

} // namespace GameCore
