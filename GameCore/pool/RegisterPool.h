#pragma once

namespace Engine {
class TypeRegistry;
}

namespace GameCore {

/// Registers the object pool and the transform objects.
void RegisterPool(Engine::TypeRegistry& registry);

} // namespace GameCore
