/*
 * Ties the poolable component to the name under which the type registry knows it.
 */
#include "spawning/pool/RegisterPool.h"

#include "engine/reflect/TypeRegistry.h"
#include "spawning/pool/Poolable.h"

namespace Brindle {

void RegisterPool(Engine::TypeRegistry& registry) {
    registry.Register<Poolable>("Brindle.Poolable");
}

} // namespace Brindle
