#pragma once

#include "engine/core/Entity.h"
#include "engine/events/SceneEvent.h"

namespace Sample {

/// Spawns its template every `interval` seconds under its own entity, up to `limit` copies, and raises
/// `onSpawned` with the running count. Shows the content path end to end in the sample world.
class Spawner final : public Engine::Component {
public:
    Engine::Ref<Engine::Entity> prefab;
    float interval = 1;
    int limit = 5;
    Engine::SceneEvent<int> onSpawned;

    static void Describe(Engine::TypeBuilder<Spawner>& t);

protected:
    void Start() override;

private:
    Engine::Routine SpawnLoop();
    int spawned_ = 0;
};

} // namespace Sample
