#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/pool/TransformObject.h"

#include <string>

namespace GameCore {

class Pool;
class PoolVariable;

/// The component of every pooled entity: it remembers the key it was popped under and raises its
/// scene events when the pool hands it out and takes it back.
///
/// An instance is either handed out (active) or free (inactive, parked under its key's parent and
/// queued in its pool); the pool keeps the state here, so a free instance is never queued twice.
class SpawnedObject : public TransformObject {
public:
    /// The key it was popped under; empty when it never was.
    [[nodiscard]] const std::string& Key() const { return _key; }
    /// True while it waits in a pool's free queue.
    [[nodiscard]] bool isFree() const { return free_; }

    /// Called by the pool when it hands the instance out: stores `key`, then raises `onSpawn` when
    /// `useOnSpawn`.
    void OnSpawn(std::string key);
    /// Called by the pool when it takes the instance back: raises `onDeSpawn` when `useOnDeSpawn`.
    void OnDeSpawn();
    /// Returns the instance through its `pool` variable. Never popped (no key): only deactivates it.
    /// Without a referenced pool nothing happens.
    void PushToPool();
    /// Pops another instance of `key` from the same pool, without a parent; none without a pool.
    SpawnedObject* Pop(std::string key);

    bool useOnSpawn = false;
    SceneEventVoid onSpawn;
    std::string _key;
    bool useOnDeSpawn = false;
    SceneEventVoid onDeSpawn;
    bool debug = false;
    Engine::Ref<PoolVariable> pool;

    static void Describe(Engine::TypeBuilder<SpawnedObject>& t);

private:
    friend class Pool;
    bool free_ = false;
};

} // namespace GameCore
