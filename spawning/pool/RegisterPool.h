#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Brindle {

/// Registers the pool's content types ("Brindle.Poolable").
void RegisterPool(Engine::TypeRegistry& registry);

} // namespace Brindle
