/*
 * Takes an instance from the pool, places it at an entity and announces it. The two public
 * operations differ only in the parent they choose; both end in Spawn, which does the checks, the
 * placement and the event.
 */
#include "GameCore/actions/SpawnAction.h"

#include "GameCore/pool/PoolVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "engine/log/Log.h"

namespace GameCore {

void SpawnAction::SpawnInstedGO(Engine::Entity* entity) {
    Engine::Transform* under = nullptr;
    if (useParent) {
        TransformVariable* variable = parent.get();
        under = variable ? variable->value() : nullptr;
        // A missing parent is only a warning: the spawn goes on with a null parent.
        if (!under)
            Engine::Log::Warning(ToString() + ": useParent is set but parent holds no transform; the " +
                                     "instance of \"" + key + "\" stays under its parking transform.",
                                 this);
    }
    (void)Spawn(entity, under, "SpawnInstedGO");
}

SpawnedObject* SpawnAction::SpawnWithParent(Engine::Entity* entity) {
    // A null entity is passed on with a null parent, and Spawn then reports it under this
    // operation's name.
    return Spawn(entity, entity ? &entity->transform() : nullptr, "SpawnWithParent");
}

// The operation argument serves only to name the caller in the error messages.
SpawnedObject* SpawnAction::Spawn(Engine::Entity* entity, Engine::Transform* under, const char* operation) {
    if (!entity) {
        Engine::Log::Error(ToString() + "." + operation + ": no entity to spawn \"" + key + "\" at.", this);
        return nullptr;
    }
    PoolVariable* variable = pool.get();
    SpawnedObject* spawned = variable ? variable->Pop(key, under) : nullptr;
    // Logged before the null check, so the key shows up even when the pool gives nothing.
    if (debug) Engine::Log::Info("key = " + key, this);
    if (!spawned) {
        Engine::Log::Error(ToString() + "." + operation + ": the pool gave no instance for the key \"" + key +
                               "\"" + (variable ? "" : " (no pool variable is set)") +
                               ", so nothing is spawned.",
                           this);
        return nullptr;
    }
    // Listeners of _onSpawned may return or destroy the instance, so the result is read back from
    // this reference after the event and not from the raw pointer.
    Engine::Ref<SpawnedObject> handle(spawned);
    const Engine::Transform& at = entity->transform();
    // An entity at (2, 0, 5) with the default ofsset (0, 1, 0) puts the instance at (2, 1, 5); the
    // entity's rotation does not turn the offset.
    spawned->SetPosition(useOffset ? at.position() + ofsset : at.position());
    if (applyRotation) spawned->SetRotation(at.rotation());
    if (applyScale) spawned->SetLocalScale(at.localScale());
    if (debug) Engine::Log::Info("spawned = " + spawned->ToString(), spawned);
    // Raised last, so listeners see the instance already placed, rotated and scaled.
    _onSpawned.Invoke(&spawned->entity());
    return handle.get();
}

void SpawnAction::Describe(Engine::TypeBuilder<SpawnAction>& t) {
    t.Base<GameAction>();
    ENGINE_FIELD(t, key);
    ENGINE_FIELD(t, pool);
    ENGINE_FIELD(t, useParent);
    ENGINE_FIELD(t, parent);
    ENGINE_FIELD(t, useOffset);
    ENGINE_FIELD(t, ofsset);
    ENGINE_FIELD(t, applyPosition);
    ENGINE_FIELD(t, applyRotation);
    ENGINE_FIELD(t, applyScale);
    ENGINE_FIELD(t, _onSpawned);
    t.Operation("SpawnInstedGO", &SpawnAction::SpawnInstedGO);
    t.Operation("SpawnWithParent", &SpawnAction::SpawnWithParent);
}

} // namespace GameCore
