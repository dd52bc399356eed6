#pragma once

#include "GameCore/pool/PoolData.h"
#include "GameCore/pool/PoolSettingsData.h"
#include "GameCore/pool/SpawnedObject.h"
#include "GameCore/pool/TransformObject.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameCore {

/// A scene pool of entities addressed by string keys, configured by a `PoolSettingsData` asset.
///
///     Pool* pool = poolVariable->value();
///     SpawnedObject* effect = pool->Pop("Puff");          // active, still under its parking parent
///     effect->SetPosition(where);                         // a pop never moves the instance
///     ...
///     pool->Despawn(effect);                              // inactive, parked, queued oldest first
///
/// Each key has a parking transform (the key's `Parent` variable when it holds a transform, otherwise
/// an entity named after the key under the pool) and a queue of free instances. A pop reuses the
/// oldest free instance and instantiates only when none is left; instances destroyed while they
/// waited are skipped. On its first frame (and on every `Init`) the pool makes `startCount` instances
/// of each key in advance.
///
/// Returning a free instance again is ignored, so one instance is never handed to two users. An
/// entity without a `SpawnedObject` that is returned gets one: its key is the longest registered key
/// its name contains (it is parked and queued with that key's instances), or else its own name, in a
/// queue of its own parked under the pool's transform (such a key has no template, so it is never
/// popped).
class Pool : public TransformObject {
public:
    /// The oldest free instance of `key` (or a new one), active, under `parent` when given (world pose
    /// kept) and otherwise under the key's parking transform. None when the key is not in the settings
    /// or its template is missing.
    SpawnedObject* Pop(const std::string& key, Engine::Transform* parent = nullptr);
    /// `Pop(data.Key, data.parent)`.
    SpawnedObject* Pop(const PoolData& data) { return Pop(data.Key, data.parent.get()); }
    /// The popped instance's component of type T; none when nothing was popped or it has no T (the
    /// instance stays handed out).
    template <class T>
    T* Pop(const std::string& key, Engine::Transform* parent = nullptr) {
        SpawnedObject* spawned = Pop(key, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    /// Takes an instance back: marks it free, deactivates it, parks it (world pose kept), raises its
    /// despawn event and queues it. Missing, already free or destroyed instances are ignored.
    void Despawn(SpawnedObject* spawnedObject);
    /// Takes an entity back (see the class comment for entities without a `SpawnedObject`).
    void Despawn(Engine::Entity* go);

    /// Builds the parking transforms and makes the advance instances; also run on the first frame.
    /// Each call adds `startCount` more instances per key.
    void Init();

    /// The authored settings (empty without `data`).
    [[nodiscard]] const std::vector<PoolSetteings>& Settings() const;
    /// Key to parking transform, built first when needed.
    [[nodiscard]] const std::unordered_map<std::string, Engine::Ref<Engine::Transform>>& Parents();
    /// How many free instances wait under `key`, destroyed ones included until a pop skips them.
    [[nodiscard]] int FreeCount(const std::string& key) const;

    Engine::Ref<PoolSettingsData> data;
    /// Free instances per key, oldest first.
    std::unordered_map<std::string, std::deque<Engine::Ref<SpawnedObject>>> PoolDict;

    static void Describe(Engine::TypeBuilder<Pool>& t);

protected:
    void Start() override { Init(); }

private:
    /// A new instance of `key` under its parking transform, left as active as the template is; none
    /// when the key has no template.
    SpawnedObject* Make(const std::string& key);
    /// A new, inactive, parked instance of `key` for the free queue.
    SpawnedObject* Extend(const std::string& key);
    void BuildParents();
    /// The key's parking transform; the pool's own transform for keys without one.
    Engine::Transform& ParkingTransform(const std::string& key);

    std::unordered_map<std::string, Engine::Ref<Engine::Transform>> _parents;
    bool parentsBuilt_ = false;
};

} // namespace GameCore
