/*
 * Passes spawn and despawn requests to the spawner it refers to, looking the reference up on each
 * call instead of keeping a raw pointer.
 */
#include "spawning/spawners/SpawnerProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "spawning/spawners/Spawner.h"

namespace Brindle {

Spawner* SpawnerProxy::Spawner() const {
    return spawner_.get();
}

// The namespace is spelled out because inside this class the plain name means the method.
void SpawnerProxy::SetSpawner(Brindle::Spawner* spawner) {
    spawner_ = spawner;
}

void SpawnerProxy::Spawn() {
    // The new entity is not handed back; a caller that needs it goes through `Spawner()`.
    if (Brindle::Spawner* spawner = spawner_.get()) spawner->Spawn();
}

void SpawnerProxy::Despawn(Engine::Entity* clone) {
    if (Brindle::Spawner* spawner = spawner_.get()) spawner->Despawn(clone);
}

void SpawnerProxy::Describe(Engine::TypeBuilder<SpawnerProxy>& t) {
    t.Base<Engine::Asset>();
    t.Property("Spawner", &SpawnerProxy::SetSpawner);
    t.Operation("Spawn", &SpawnerProxy::Spawn);
    t.Operation<Engine::Entity*>("Despawn", &SpawnerProxy::Despawn);
}

} // namespace Brindle
