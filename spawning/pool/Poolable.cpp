/*
 * Raises the same two scene events from the pool's hooks and from the component's own lifecycle,
 * so listeners hear creation, reuse, release and deactivation through one pair of events.
 */
#include "spawning/pool/Poolable.h"

#include "engine/reflect/TypeBuilder.h"

namespace Brindle {

void Poolable::OnSpawn() {
    _onSpawn.Invoke();
}

void Poolable::OnDespawn() {
    _onDespawn.Invoke();
}

void Poolable::Awake() {
    _onSpawn.Invoke();
}

void Poolable::OnDisable() {
    _onDespawn.Invoke();
}

void Poolable::Describe(Engine::TypeBuilder<Poolable>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _onDespawn);
    ENGINE_FIELD(t, _onSpawn);
    t.Operation("OnSpawn", &Poolable::OnSpawn);
    t.Operation("OnDespawn", &Poolable::OnDespawn);
}

} // namespace Brindle
