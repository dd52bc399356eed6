#pragma once

namespace Engine {

class Clock;
class Component;
class Entity;
class RoutineScheduler;
class Scene;
struct TimeState;

/// What entities and components ask of the world that runs them: the active scene, the frame clock,
/// the routine scheduler, and the bookkeeping of live components and retired objects. The runtime is the
/// one implementation; the entity model sees only this face of it, so it builds below the runtime.
class EntityWorld {
public:
    /// The world of the current runtime. Asserts when there is none.
    [[nodiscard]] static EntityWorld& Current();
    [[nodiscard]] static EntityWorld* TryCurrent();

    /// The scene new root entities join.
    [[nodiscard]] virtual Scene& activeScene() = 0;
    [[nodiscard]] virtual TimeState& time() = 0;
    [[nodiscard]] virtual Clock& clock() = 0;
    [[nodiscard]] virtual RoutineScheduler& routines() = 0;

protected:
    EntityWorld() = default;
    ~EntityWorld() = default;
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    /// Makes `world` (or none) the current world; the runtime calls it as it starts and ends.
    static void SetCurrent(EntityWorld* world);

private:
    friend class Lifecycle;
    friend class Component;

    /// A component became live, or stopped being live (the per-frame hooks follow this).
    virtual void OnBecameLive(Component& component) = 0;
    virtual void OnLeftLive(Component& component) = 0;
    /// A live component's type turned out not to override a per-frame hook (`hook`: its bit).
    virtual void OnHookDeclined(Component& component, unsigned hook) = 0;
    /// `parent` (null: the scene's roots) holds retired children or components to sweep out.
    virtual void MarkForSweep(Entity* parent) = 0;
    /// Frees retired objects once the outermost engine walk has ended.
    virtual void CollectGarbage() = 0;
};

} // namespace Engine
