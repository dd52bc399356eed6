#pragma once

#include "engine/core/Entity.h"
#include "engine/core/internal/PrefetchLines.h"
#include "engine/object/Object.h"
#include "engine/object/internal/HandleTable.h"

#include <cstddef>
#include <memory>

namespace Engine {

class Object;

/// The hook walks of activation, deactivation and destruction (see Component for the order).
/// Destroyed objects are retired at once (handles read empty, hooks are done) but stay in memory
/// until the end of the frame, so a hook may destroy its own entity safely.
class Lifecycle {
public:
    /// Recomputes activeInHierarchy under `entity` and runs the hooks of what changed.
    static void RefreshActivation(Entity& entity);
    /// Makes a component live or not after its enabled flag changed.
    static void RefreshComponent(Component& component);
    static void DestroyEntity(Entity& entity);
    static void DestroyComponent(Component& component);

    /// For a walk at position `index` over a list of many entities (a scene's roots, a load's
    /// entities; pointers of any kind, read afresh at every call, so hooks may add to the list as the
    /// walk goes): asks the memory system for the entity a few steps ahead, then for the transform and
    /// component list of a nearer one, then for the components of the next, so that each entity's data
    /// has arrived by the time the walk reaches it.
    /// Always inlined: the compiler drops calls to a function that does nothing but prefetch.
    template <class List>
    [[gnu::always_inline]] static void PrefetchAhead(std::size_t index, const List& list);

    /// Nested depth of engine walks; sweeps of destroyed objects wait until it returns to 0.
    class BusyScope {
    public:
        BusyScope();
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

private:
    static void SetFlags(Entity& entity, bool parentActive);
    static void WalkActivate(Entity& entity);
    static void WalkDeactivate(Entity& entity);
    static void MakeLive(Component& component);
    static void MakeNotLive(Component& component);
    static void Retire(Entity& entity);
};

template <class List>
[[gnu::always_inline]] inline void Lifecycle::PrefetchAhead(std::size_t index, const List& list) {
    constexpr std::size_t kFar = 8, kNear = 4, kNext = 1;
    const auto at = [&list](std::size_t i) -> const Entity* {
        return i < list.size() ? std::to_address(list[i]) : nullptr;
    };
    if (const Entity* far = at(index + kFar)) PrefetchLines(far, sizeof(Entity));
    // A short component list is held inside the entity, which has arrived by now; a longer one is a
    // block of its own, fetched here and read one step before the walk gets there.
    // The entity's handle slot: those of its transform and components were taken beside it.
    if (const Entity* near = at(index + kNear)) {
        HandleTable::Prefetch(near->handleIndex());
        ObjectLifetime::Prefetch(near->transform_.get());
        if (near->components_.IsInline())
            for (const auto& component : near->components_) {
                ObjectLifetime::Prefetch(component.get());
                __builtin_prefetch(&component->enabled_); // its lifecycle flags, often a line further
            }
        else
            __builtin_prefetch(near->components_.data());
    }
    if (const Entity* next = at(index + kNext); next && !next->components_.IsInline())
        for (std::size_t i = 0; i < next->components_.size() && i < 4; ++i)
            __builtin_prefetch(next->components_[i].get());
}

} // namespace Engine
