/*
 * Schedules one delayed return to the pool on each enable and cancels it on disable, so a reused
 * entity starts with a full delay.
 */
#include "GameCore/pool/AutoPushTimer.h"

#include "GameCore/pool/PoolVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void AutoPushTimer::OnValidate() {
    if (!spawnedObject) spawnedObject = GetComponent<SpawnedObject>();
}

void AutoPushTimer::OnEnable() {
    Invoke("PushoiPool", TimeDelay);
}

void AutoPushTimer::OnDisable() {
    // Without this, a call left from an earlier use could return the entity too soon after its
    // next pop.
    CancelInvoke("PushoiPool");
}

void AutoPushTimer::PushoiPool() {
    SpawnedObject* target = spawnedObject.get();
    // Looks on the entity again in case the field is still empty, without storing the result.
    if (!target) target = GetComponent<SpawnedObject>();
    PoolVariable* variable = pool.get();
    if (!variable || !target) {
        Engine::Log::Error(ToString() + ": " + (variable ? "no SpawnedObject" : "no pool variable") +
                               " is set, so the entity is not returned.",
                           this);
        return;
    }
    variable->Push(target);
}

void AutoPushTimer::Describe(Engine::TypeBuilder<AutoPushTimer>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, TimeDelay);
    ENGINE_FIELD(t, pool);
    ENGINE_FIELD(t, spawnedObject);
    t.Operation("PushoiPool", &AutoPushTimer::PushoiPool);
}

} // namespace GameCore
