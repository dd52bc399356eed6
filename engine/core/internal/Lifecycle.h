#pragma once

namespace Engine {

class Component;
class Entity;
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

} // namespace Engine
