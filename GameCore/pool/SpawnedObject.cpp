/*
 * Gives a pooled instance its side of the spawn and despawn cycle. The pool calls in with the key
 * when it hands the instance out, and the instance finds its way back through the shared pool
 * variable. The stored key decides which way a return goes.
 */
#include "GameCore/pool/SpawnedObject.h"

#include "GameCore/pool/PoolVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void SpawnedObject::OnSpawn(std::string key) {
    // The key is stored before the event is raised, so listeners already read the new one.
    _key = std::move(key);
    if (useOnSpawn) onSpawn.Invoke();
}

// The key is left in place here; it is replaced at the next `OnSpawn`.
void SpawnedObject::OnDeSpawn() {
    if (useOnDeSpawn) onDeSpawn.Invoke();
}

void SpawnedObject::PushToPool() {
    if (debug) Engine::Log::Info("PushToPool = " + ToString(), this);
    // An empty key means no pool handed this instance out, for example one placed directly in a
    // scene, so it is switched off and not queued.
    if (_key.empty()) {
        entity().SetActive(false);
        return;
    }
    if (PoolVariable* variable = pool.get()) variable->Push(this);
}

SpawnedObject* SpawnedObject::Pop(std::string key) {
    PoolVariable* variable = pool.get();
    if (!variable) {
        Engine::Log::Error(ToString() + ".Pop(\"" + key + "\"): no pool variable is set; nothing is popped.",
                           this);
        return nullptr;
    }
    return variable->Pop(key);
}

void SpawnedObject::Describe(Engine::TypeBuilder<SpawnedObject>& t) {
    t.Base<TransformObject>();
    ENGINE_FIELD(t, useOnSpawn);
    ENGINE_FIELD(t, onSpawn);
    ENGINE_FIELD(t, _key);
    ENGINE_FIELD(t, useOnDeSpawn);
    ENGINE_FIELD(t, onDeSpawn);
    ENGINE_FIELD(t, debug);
    ENGINE_FIELD(t, pool);
    t.Operation("PushToPool", &SpawnedObject::PushToPool);
    t.Operation<std::string>("Pop", &SpawnedObject::Pop);
}

} // namespace GameCore
