#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class Entity;

/// Recycles clones of entity templates, keyed by the template's identity
/// (`Runtime::Current().System<TemplatePool>()`, or the static shortcuts).
///
/// `Spawn` reuses a free clone of the template (reactivated at the pose, under the parent) or
/// instantiates a new one (active even when the template is not); `Despawn` deactivates a spawned clone at
/// once and keeps it for the next spawn. Despawning a free clone again does nothing (it is never handed out
/// twice); despawning an entity the pool did not spawn destroys it at the end of the frame, with a warning.
/// Clones destroyed by others are forgotten.
class TemplatePool final : public RuntimeSystem {
public:
    /// A live clone of `templateEntity` at the pose, under `parent` (null: a scene root).
    Entity* SpawnClone(const Entity& templateEntity, const Vector3& position, const Quaternion& rotation,
                       Entity* parent = nullptr);
    /// Returns a spawned clone to the pool (see the class comment for other entities).
    void DespawnClone(Entity& clone);
    /// Free clones kept for `templateEntity`.
    [[nodiscard]] int FreeCount(const Entity& templateEntity) const;
    /// Forgets every clone (the clones themselves are not touched).
    void Clear();

    static Entity* Spawn(const Entity& templateEntity, const Vector3& position,
                         const Quaternion& rotation = Quaternion::identity(), Entity* parent = nullptr);
    static void Despawn(Entity& clone);

private:
    struct Clone {
        Ref<Entity> entity;
        int source = 0; // the template's instance id
        bool free = false;
    };

    std::unordered_map<int, std::vector<Ref<Entity>>> free_; // by template instance id, oldest first
    std::unordered_map<int, Clone> clones_;                  // by clone instance id
};

} // namespace Engine
