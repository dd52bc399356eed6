#pragma once

#include "GameCore/actions/GameAction.h"
#include "GameCore/events/SceneEventEntity.h"

#include <string>

namespace GameCore {

class PoolVariable;
class SpawnedObject;
class TransformVariable;

/// Takes an instance of `key` from the pool and puts it where the given entity is.
///
/// The instance always gets the entity's world position (`applyPosition` is kept for authored content
/// and has no effect), then `ofsset` in world axes when `useOffset`; `applyRotation` copies the
/// entity's world rotation and `applyScale` its local scale. `_onSpawned` is raised with the
/// instance's entity. When the pool gives nothing, an error names the key and the action and nothing
/// is raised.
class SpawnAction : public GameAction {
public:
    /// Spawns at `entity`, under `parent`'s transform when `useParent`, otherwise left under the key's
    /// parking transform.
    void SpawnInstedGO(Engine::Entity* entity);
    /// Spawns at `entity` and under it (whatever `useParent` says); returns the instance, or none.
    SpawnedObject* SpawnWithParent(Engine::Entity* entity);

    void InvokeWithGO(Engine::Entity* entity) override { SpawnInstedGO(entity); }
    /// Nothing: a spawn needs a place.
    void Invoke() override {}

    std::string key;
    Engine::Ref<PoolVariable> pool;
    bool useParent = false;
    Engine::Ref<TransformVariable> parent;
    bool useOffset = false;
    Engine::Vector3 ofsset = Engine::Vector3(0, 1, 0);
    bool applyPosition = false;
    bool applyRotation = false;
    bool applyScale = false;
    SceneEventEntity _onSpawned;

    static void Describe(Engine::TypeBuilder<SpawnAction>& t);

private:
    SpawnedObject* Spawn(Engine::Entity* entity, Engine::Transform* under, const char* operation);
};

} // namespace GameCore
