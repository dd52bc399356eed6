/*
 * Turns changes of state into hook calls: the flags of a whole subtree are recomputed first, and
 * only then do the walks call Awake, OnEnable, OnDisable and OnDestroy, so hooks see the new
 * flags. The public entry points each hold a BusyScope, which keeps objects destroyed by a hook in
 * memory while an outer walk still refers to them. Hooks may call back into these entry points, so
 * each state flag is written before the hook it belongs to.
 */
#include "engine/core/internal/Lifecycle.h"

#include "engine/core/Entity.h"
#include "engine/core/EntityWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace Engine {

namespace {
int busyDepth = 0;

// A root is active only while its scene is live; an entity with neither parent nor scene counts as
// inactive.
bool ParentActive(const Entity& entity) {
    if (entity.parent()) return entity.parent()->activeInHierarchy();
    return entity.scene() != nullptr && SceneIsLive(*entity.scene());
}
} // namespace

Lifecycle::BusyScope::BusyScope() {
    ++busyDepth;
}
Lifecycle::BusyScope::~BusyScope() {
    // Only the outermost scope collects: a destroy inside a hook of RefreshActivation takes the
    // depth from 2 to 1 and sweeps nothing, and the return to 0 does it.
    if (--busyDepth == 0)
        if (EntityWorld* runtime = EntityWorld::TryCurrent()) runtime->CollectGarbage();
}

// Runs no hooks. The entity's own flag is written before the recursion because each child derives
// its flag from it: a child with activeSelf_ set still gets false under an inactive parent.
void Lifecycle::SetFlags(Entity& entity, bool parentActive) {
    entity.activeInHierarchy_ = parentActive && entity.activeSelf_ && !entity.destroyed_;
    for (auto& child : entity.children_)
        SetFlags(*child, entity.activeInHierarchy_);
}

void Lifecycle::RefreshActivation(Entity& entity) {
    BusyScope busy;
    // The old flag decides whether a walk is due, so it is read before SetFlags overwrites it.
    const bool was = entity.activeInHierarchy_;
    SetFlags(entity, ParentActive(entity));
    if (entity.activeInHierarchy_ && !was)
        WalkActivate(entity);
    else if (!entity.activeInHierarchy_ && was)
        WalkDeactivate(entity);
}

// Parents go before children. Both loops go by index and read the size afresh at each step, since
// a hook may add to the list being walked.
void Lifecycle::WalkActivate(Entity& entity) {
    const Ref<Entity> self(&entity);
    // Hooks may deactivate or destroy anything, this entity included: check before every call.
    for (size_t i = 0; i < entity.components_.size(); ++i) {
        if (!self || !entity.activeInHierarchy_) return;
        Component& component = *entity.components_[i];
        if (component.destroyed_) continue;
        if (!component.awoken_) {
            // Set before the hook, so a nested activation from inside Awake does not call it a
            // second time.
            component.awoken_ = true;
            component.Awake();
            if (!self || !entity.activeInHierarchy_) return;
        }
        // Awake may have disabled or destroyed the component, or a nested call may have made it
        // live already.
        if (component.enabled_ && !component.live_ && !component.destroyed_) MakeLive(component);
    }
    for (size_t i = 0; i < entity.children_.size(); ++i) {
        if (!self || !entity.activeInHierarchy_) return;
        Entity& child = *entity.children_[i];
        if (child.activeInHierarchy_ && !child.destroyed_) WalkActivate(child);
    }
}

void Lifecycle::WalkDeactivate(Entity& entity) {
    const Ref<Entity> self(&entity);
    RoutineScheduler& routines = EntityWorld::Current().routines();
    for (size_t i = 0; i < entity.components_.size(); ++i) {
        if (!self) return;
        Component& component = *entity.components_[i];
        // Deactivation stops routines and delayed calls for good, also of disabled components.
        routines.StopAll(component);
        routines.CancelInvokes(component);
        // An earlier hook may have activated the entity again; its components then stay live.
        if (component.live_ && !entity.activeInHierarchy_) MakeNotLive(component);
    }
    for (size_t i = 0; i < entity.children_.size(); ++i) {
        if (!self) return;
        Entity& child = *entity.children_[i];
        if (!child.activeInHierarchy_) WalkDeactivate(child);
    }
}

// The flag and the world's bookkeeping come before the hook, so if OnEnable leads back to
// RefreshComponent, that call finds the component live and can take it out again.
void Lifecycle::MakeLive(Component& component) {
    component.live_ = true;
    EntityWorld::Current().OnBecameLive(component);
    component.OnEnable();
}

void Lifecycle::MakeNotLive(Component& component) {
    component.live_ = false;
    EntityWorld::Current().OnLeftLive(component);
    component.OnDisable();
}

void Lifecycle::RefreshComponent(Component& component) {
    BusyScope busy;
    const Entity& entity = component.entity();
    // A component enabled under an inactive entity is not woken here; WalkActivate does that once
    // the entity becomes active.
    const bool shouldBeLive = component.enabled_ && entity.activeInHierarchy_ && !component.destroyed_;
    if (shouldBeLive && !component.live_) {
        if (!component.awoken_) {
            component.awoken_ = true;
            component.Awake();
            if (!(component.enabled_ && component.entity().activeInHierarchy_) || component.live_) return;
        }
        MakeLive(component);
    } else if (!shouldBeLive && component.live_) {
        MakeNotLive(component);
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.destroyed_) return;
    BusyScope busy;
    // Set before any hook runs, so a second destroy from inside one returns at once.
    component.destroyed_ = true;
    ++Entity::componentsVersion_;
    ObjectLifetime::MarkDestroyRequested(component);
    RoutineScheduler& routines = EntityWorld::Current().routines();
    routines.StopAll(component);
    routines.CancelInvokes(component);
    if (component.live_) MakeNotLive(component);
    // A component whose Awake never ran gets no OnDestroy either.
    if (component.awoken_) component.OnDestroy();
    ObjectLifetime::ReleaseHandle(component);
    EntityWorld::Current().MarkForSweep(&component.entity());
}

void Lifecycle::DestroyEntity(Entity& entity) {
    if (entity.destroyed_) return;
    BusyScope busy;
    // First the whole subtree leaves live (OnDisable in activation order), then OnDestroy in the same
    // order, then handles read empty.
    const bool was = entity.activeInHierarchy_;
    entity.destroyed_ = true;
    ObjectLifetime::MarkDestroyRequested(entity);
    // An inactive entity has no active descendant, so its flags are already what they must become.
    if (was) {
        SetFlags(entity, false);
        WalkDeactivate(entity);
    }
    Retire(entity);
    // Marks the parent, whose child list still holds the dead entity; it is null for a root.
    EntityWorld::Current().MarkForSweep(entity.parent());
}

// Needs a BusyScope held by its caller. Children arrive here without passing through
// DestroyEntity, so the destroyed marks are set again for each entity.
void Lifecycle::Retire(Entity& entity) {
    // The transform is touched here first in a scene's unload; fetch it while the hooks run.
    __builtin_prefetch(entity.transform_.get());
    entity.destroyed_ = true;
    ObjectLifetime::MarkDestroyRequested(entity);
    RoutineScheduler& routines = EntityWorld::Current().routines();
    for (size_t i = 0; i < entity.components_.size(); ++i) {
        Component& component = *entity.components_[i];
        if (component.destroyed_) continue;
        component.destroyed_ = true;
        ++Entity::componentsVersion_;
        ObjectLifetime::MarkDestroyRequested(component);
        routines.StopAll(component);
        routines.CancelInvokes(component);
        // DestroyEntity has normally taken the components out of live already; this catches those
        // that still are, so OnDisable comes before OnDestroy.
        if (component.live_) MakeNotLive(component);
        if (component.awoken_) component.OnDestroy();
    }
    for (size_t i = 0; i < entity.children_.size(); ++i)
        Retire(*entity.children_[i]);
    // Released only after the children are retired, so the hooks of a child can still reach this
    // entity through its handles.
    for (auto& component : entity.components_)
        ObjectLifetime::ReleaseHandle(*component);
    ObjectLifetime::ReleaseHandle(*entity.transform_);
    ObjectLifetime::ReleaseHandle(entity);
}

} // namespace Engine
