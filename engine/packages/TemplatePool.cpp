/*
 * Reuses entities cloned from templates by parking them inactive instead of destroying them.
 * Parked clones are listed under their template's instance id, while a second map records, under
 * each clone's own id, its template and whether it is parked. Spawning takes the longest-parked
 * living clone and instantiates only when there is none. The static functions forward to the pool
 * held by the current Runtime.
 */
#include "engine/packages/TemplatePool.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Entity* TemplatePool::SpawnClone(const Entity& templateEntity, const Vector3& position,
                                 const Quaternion& rotation, Entity* parent) {
    auto& free = free_[templateEntity.instanceId()];
    while (!free.empty()) {
        Ref<Entity> candidate = free.front();
        free.erase(free.begin());
        if (!candidate) continue; // destroyed while parked
        Entity* clone = candidate.get();
        clones_[clone->instanceId()].free = false;
        // Parent and pose are set before activation, so the clone is already in place when it goes
        // live.
        clone->SetParent(parent, false);
        clone->transform().SetPositionAndRotation(position, rotation);
        clone->SetActive(true);
        return clone;
    }
    Entity* clone = Instantiate(templateEntity, position, rotation, parent);
    if (!clone) return nullptr;
    clone->SetActive(true); // templates are often kept inactive; a spawned clone is always live
    clones_[clone->instanceId()] = Clone{Ref<Entity>(clone), templateEntity.instanceId(), false};
    return clone;
}

void TemplatePool::DespawnClone(Entity& clone) {
    auto found = clones_.find(clone.instanceId());
    if (found == clones_.end() || !found->second.entity) {
        Log::Warning("TemplatePool.Despawn: " + clone.ToString() +
                         " was not spawned by the pool; it is destroyed instead.",
                     &clone);
        Destroy(&clone);
        return;
    }
    // A repeated despawn stops here; otherwise the clone would be listed twice and handed to two
    // callers.
    if (found->second.free) return;
    found->second.free = true;
    clone.SetActive(false);
    free_[found->second.source].push_back(Ref<Entity>(&clone));
}

int TemplatePool::FreeCount(const Entity& templateEntity) const {
    auto found = free_.find(templateEntity.instanceId());
    if (found == free_.end()) return 0;
    int count = 0;
    // Clones destroyed while parked stay listed until a spawn skips them, so the list's size could
    // overcount.
    for (const Ref<Entity>& clone : found->second)
        count += clone ? 1 : 0;
    return count;
}

// Forgets the clones without destroying them; despawning one afterwards takes the warning path and
// destroys it.
void TemplatePool::Clear() {
    free_.clear();
    clones_.clear();
}

Entity* TemplatePool::Spawn(const Entity& templateEntity, const Vector3& position, const Quaternion& rotation,
                            Entity* parent) {
    return Runtime::Current().System<TemplatePool>().SpawnClone(templateEntity, position, rotation, parent);
}

void TemplatePool::Despawn(Entity& clone) {
    Runtime::Current().System<TemplatePool>().DespawnClone(clone);
}

} // namespace Engine
