#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

class PoolVariable;
class SpawnedObject;

/// Returns a pooled entity to its pool `TimeDelay` seconds (scaled time) after every enable, so an
/// effect cleans itself up after each pop. Disabling it (or returning the entity early) cancels the
/// pending return.
class AutoPushTimer : public Engine::Component {
public:
    /// Pushes `spawnedObject` (or the entity's own `SpawnedObject`) through `pool`.
    void PushoiPool();

    float TimeDelay = 0.5f; ///< seconds of scaled time
    Engine::Ref<PoolVariable> pool;
    /// Filled from the same entity at load when left empty.
    Engine::Ref<SpawnedObject> spawnedObject;

    void OnValidate() override;
    static void Describe(Engine::TypeBuilder<AutoPushTimer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameCore
