#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Entity;
class Transform;
} // namespace Engine

namespace Brindle {

/// The static pool of template clones shared by every spawner, keyed by the template's instance id.
///
/// `Spawn` hands out the oldest free clone of the template (re-posed, `OnSpawn`, activated; it keeps its
/// parent) or makes a new one (instantiated under the parent, given a `Poolable` when it has no
/// `IPoolable`, renamed "<template name><clone id>", `OnSpawn`, activated). `Despawn` queues a clone
/// again (`OnDespawn`, deactivated); a clone that is already free is ignored, so no clone is ever handed
/// out twice. Clones destroyed by others are skipped and forgotten.
///
/// The pool belongs to the current runtime: it is emptied by `ClearAll`, when a scene unloads and when
/// the runtime shuts down, so no handle outlives its scene. Emptying forgets the clones; it does not
/// touch them.
class Pool {
public:
    /// A live clone of `templateEntity` at the pose; null for a missing template.
    static Engine::Entity* Spawn(const Engine::Entity* templateEntity, const Engine::Vector3& position,
                                 const Engine::Quaternion& rotation, Engine::Transform* parent);
    /// Returns a clone to its template's free queue. An entity the pool does not know is deactivated
    /// with a warning.
    static void Despawn(Engine::Entity* clone);
    /// Forgets every clone of every template.
    static void ClearAll();

    /// Free clones queued for `templateEntity`.
    [[nodiscard]] static int FreeCount(const Engine::Entity& templateEntity);
    /// Clones the pool knows, free or in use.
    [[nodiscard]] static int KnownCount();
};

} // namespace Brindle
