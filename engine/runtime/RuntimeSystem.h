#pragma once

namespace Engine {

class Scene;

/// A host service that takes part in the frame (physics, navigation, tweens, audio...). The runtime
/// owns one instance per type, created on first use, and calls them in creation order.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    /// After every component's FixedUpdate in a fixed step (physics steps and reports contacts here).
    virtual void FixedStep() {}
    /// After routines and delayed calls of the frame (tweens advance here).
    virtual void FrameUpdate() {}
    /// After LateUpdate, before deferred destroys.
    virtual void LateFrameUpdate() {}
    /// After a scene was built and its hooks ran.
    virtual void SceneLoaded(Scene& scene) { (void)scene; }
    /// Before a scene's entities are destroyed.
    virtual void SceneUnloading(Scene& scene) { (void)scene; }
};

} // namespace Engine
