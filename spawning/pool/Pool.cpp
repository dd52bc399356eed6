/*
 * Reuses entities cloned from templates instead of making a new one for every spawn. Spawn takes a
 * free clone of the template or instantiates one, runs its OnSpawn hook and then activates it;
 * Despawn queues the clone, runs OnDespawn and then deactivates it. Both share tables kept per
 * runtime, which link a clone's instance id to its record and a template's id to its queue of free
 * clones. Clearing the tables forgets clones without destroying them, so one despawned afterwards
 * is only deactivated, with a warning.
 */
#include "spawning/pool/Pool.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/text/Format.h"
#include "spawning/pool/IPoolable.h"
#include "spawning/pool/Poolable.h"

#include <deque>
#include <unordered_map>

namespace Brindle {

namespace {

/// The pool's tables, one set per runtime; emptied when a scene unloads.
class PoolTables final : public Engine::RuntimeSystem {
public:
    struct Clone {
        int templateId = 0;
        // A handle rather than a raw pointer, because a clone can be destroyed while its record is
        // still in the table.
        Engine::Ref<Engine::Entity> entity;
        Engine::Ref<IPoolable> poolable;
        bool free = false;
    };

    void SceneUnloading(Engine::Scene&) override { Clear(); }

    void Clear() {
        // Both tables go together, since the queues hold ids that are looked up among the clone
        // records.
        pools.clear();
        clones.clear();
    }

    /// The poolable of a known clone, found again on its entity if the stored one is gone.
    static IPoolable& PoolableOf(Clone& clone) {
        if (IPoolable* p = clone.poolable.get()) return *p;
        IPoolable* p = clone.entity->GetComponent<IPoolable>();
        if (!p) p = clone.entity->AddComponent<Poolable>();
        // Cached so that the next call skips the component search.
        clone.poolable = p;
        return *p;
    }

    std::unordered_map<int, std::deque<int>> pools; // template id -> free clone ids, oldest first
    std::unordered_map<int, Clone> clones;          // clone id -> its record (links and poolables)
};

PoolTables& Tables() {
    return Engine::Runtime::Current().System<PoolTables>();
}

// Takes ids from the front while Despawn adds them at the back: if 7 and then 9 were returned, 7
// is handed out first. Stale ids are dropped on the way, and null tells Spawn to make a new clone.
PoolTables::Clone* TakeFree(PoolTables& tables, int templateId) {
    const auto queue = tables.pools.find(templateId);
    if (queue == tables.pools.end()) return nullptr;
    while (!queue->second.empty()) {
        const int id = queue->second.front();
        queue->second.pop_front();
        const auto clone = tables.clones.find(id);
        if (clone == tables.clones.end()) continue;
        if (!clone->second.entity) {
            tables.clones.erase(clone); // destroyed while free
            continue;
        }
        // Must be cleared on leaving the queue, or the next Despawn would take the clone for one
        // already returned and ignore it.
        clone->second.free = false;
        return &clone->second;
    }
    return nullptr;
}

PoolTables::Clone& Extend(PoolTables& tables, const Engine::Entity& templateEntity,
                          const Engine::Vector3& position, const Engine::Quaternion& rotation,
                          Engine::Transform* parent) {
    Engine::Entity* made =
        Engine::Instantiate(templateEntity, position, rotation, parent ? &parent->entity() : nullptr);
    IPoolable* poolable = made->GetComponent<IPoolable>();
    // Guarantees that every new clone has hooks to call, even when its template carries no
    // poolable.
    if (!poolable) poolable = made->AddComponent<Poolable>();
    tables.pools.try_emplace(templateEntity.instanceId());
    // The instance id makes names distinct: a template "Wolf" whose clone has id 4242 gives
    // "Wolf4242".
    made->SetName(Engine::Format("{0}{1}", templateEntity.name(), made->instanceId()));
    // References into an unordered_map survive later insertions, so the returned record stays
    // valid until it is erased.
    PoolTables::Clone& clone = tables.clones[made->instanceId()];
    clone = {templateEntity.instanceId(), made, poolable, false};
    return clone;
}

} // namespace

Engine::Entity* Pool::Spawn(const Engine::Entity* templateEntity, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, Engine::Transform* parent) {
    if (!templateEntity) return nullptr;
    PoolTables& tables = Tables();
    PoolTables::Clone* clone = TakeFree(tables, templateEntity->instanceId());
    if (clone) {
        clone->entity->transform().SetPositionAndRotation(position, rotation);
    } else {
        clone = &Extend(tables, *templateEntity, position, rotation, parent);
    }
    // Hooks below may change the tables; keep only the handle.
    const Engine::Ref<Engine::Entity> entity = clone->entity;
    PoolTables::PoolableOf(*clone).OnSpawn();
    // The OnSpawn hook may have destroyed the entity; the handle is then empty and the caller gets
    // null.
    if (entity) entity->SetActive(true);
    return entity.get();
}

void Pool::Despawn(Engine::Entity* clone) {
    if (!clone) return;
    PoolTables& tables = Tables();
    const auto known = tables.clones.find(clone->instanceId());
    // Entities the pool did not make, or has forgotten since a clear, have no template queue to
    // return to.
    if (known == tables.clones.end()) {
        Engine::Log::Warning(
            Engine::Format("The {0}  was not found in the pool. Therefore, it was deactivated.",
                           clone->ToString()),
            clone);
        clone->SetActive(false);
        return;
    }
    PoolTables::Clone& record = known->second;
    // A second Despawn of the same clone stops here; otherwise its id would be queued twice and
    // two spawns could share one entity.
    if (record.free) return;
    record.free = true;
    tables.pools[record.templateId].push_back(clone->instanceId());
    // The hook may clear the tables or destroy the entity, so neither the record nor the raw
    // pointer is used after it.
    const Engine::Ref<Engine::Entity> entity = clone;
    PoolTables::PoolableOf(record).OnDespawn();
    if (entity) entity->SetActive(false);
}

void Pool::ClearAll() {
    // Neither lookup creates anything, so the call does nothing when there is no runtime or no
    // pool yet.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        if (PoolTables* tables = runtime->FindSystem<PoolTables>()) tables->Clear();
}

int Pool::FreeCount(const Engine::Entity& templateEntity) {
    PoolTables* tables = Engine::Runtime::Current().FindSystem<PoolTables>();
    if (!tables) return 0;
    const auto queue = tables->pools.find(templateEntity.instanceId());
    if (queue == tables->pools.end()) return 0;
    int count = 0;
    // Ids of destroyed clones can linger in the queue until TakeFree drops them, so they are
    // skipped: three queued ids with one clone destroyed count as 2.
    for (const int id : queue->second)
        if (const auto clone = tables->clones.find(id); clone != tables->clones.end() && clone->second.entity)
            ++count;
    return count;
}

int Pool::KnownCount() {
    PoolTables* tables = Engine::Runtime::Current().FindSystem<PoolTables>();
    // Counts records, both free and handed out, including those of destroyed clones that have not
    // been dropped yet.
    return tables ? static_cast<int>(tables->clones.size()) : 0;
}

} // namespace Brindle
