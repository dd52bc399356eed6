#pragma once

#include "GameCore/pool/Pool.h"
#include "GameCore/pool/SceneEventPool.h"
#include "GameCore/variables/SavableVariable.h"

#include <string>

namespace GameCore {

/// A reference to the scene's object pool, so that any component can pop and push instances without
/// holding the scene object. Never stored: saving and loading do nothing.
class PoolVariable : public SavableVariable<Pool*> {
public:
    using SavableVariable<Pool*>::SetValue;
    /// Copies the other variable's reference; a missing variable is logged and ignored.
    void SetValue(PoolVariable* other);
    operator Pool*() { return value(); }

    /// Returns the instance to the referenced pool; does nothing without one.
    void Push(SpawnedObject* spawnedObject);
    /// An instance of `key` from the referenced pool under `parent` (none: it stays parked). Without a
    /// pool it logs an error and returns none.
    SpawnedObject* Pop(const std::string& key, Engine::Transform* parent);
    /// An instance of `key` that stays under its parking transform.
    SpawnedObject* Pop(const std::string& key) { return Pop(key, nullptr); }
    /// The popped instance's component of type T, or none.
    template <class T>
    T* Pop(const std::string& key, Engine::Transform* parent) {
        SpawnedObject* spawned = Pop(key, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    void SaveValue() override {}
    void LoadValue() override {}
    SceneEventPool& sceneEvent() override { return onValueChanged; }

    SceneEventPool onValueChanged;

    static void Describe(Engine::TypeBuilder<PoolVariable>& t);
};

} // namespace GameCore
