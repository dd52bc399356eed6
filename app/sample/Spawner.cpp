/*
 * Makes copies of a template on a timer. Start checks the template once and launches a routine,
 * which waits, instantiates, counts, logs and raises the event until the limit is reached.
 */
#include "sample/Spawner.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"

namespace Sample {

using namespace Engine;

void Spawner::Describe(TypeBuilder<Spawner>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, prefab);
    ENGINE_FIELD(t, interval);
    ENGINE_FIELD(t, limit);
    ENGINE_FIELD(t, onSpawned);
}

void Spawner::Start() {
    if (!prefab) {
        Log::Warning("Spawner has no template to spawn.", this);
        return;
    }
    StartRoutine(SpawnLoop());
}

Routine Spawner::SpawnLoop() {
    // A limit of zero or less spawns nothing.
    while (spawned_ < limit) {
        co_await WaitSeconds(interval);
        // The count before the increment is the x offset, so five copies stand at +0 to +4.
        Entity* copy =
            Instantiate(*prefab, transform().position() + Vector3(static_cast<float>(spawned_), 0, 0),
                        Quaternion::identity(), &entity());
        ++spawned_;
        Log::Info(Format("Spawned {0} at {1}", copy->name(), copy->transform().position().ToString()), this);
        onSpawned.Invoke(spawned_);
    }
}

} // namespace Sample
