/*
 * Adds the spawning package's types to the shared type registry by passing it to the pool, picker
 * and spawner registrations in turn.
 */
#include "spawning/SpawningTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "spawning/pickers/RegisterPickers.h"
#include "spawning/pool/RegisterPool.h"
#include "spawning/spawners/RegisterSpawners.h"

namespace Brindle {

void RegisterSpawningTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterPool(registry);
    RegisterPickers(registry);
    RegisterSpawners(registry);
}

} // namespace Brindle
