#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

namespace Engine {

class Entity;
class Transform;
template <class T>
class TypeBuilder;
class Collider;
struct Collision;

/// A piece of behaviour on an entity. A component is *live* while it is enabled and its entity is
/// active in the hierarchy.
///
/// Hook order (all synchronous, main thread):
/// - `Awake` once, the first time the entity is active in the hierarchy, even when disabled.
/// - `OnEnable` right after `Awake` when enabled, and on every later change to live.
/// - `Start` once, before the first `Update`, in the frame after the component first became live.
/// - `Update`, `LateUpdate` every frame while live; `FixedUpdate` every fixed step while live.
/// - `OnDisable` on every change from live, including before destruction.
/// - `OnDestroy` when destroyed, only if `Awake` ran.
/// Activating a subtree walks entities depth first, parents before children, and on each entity the
/// components in order, each getting `Awake` then `OnEnable`; deactivation calls `OnDisable` in the
/// same order.
class Component : public Object {
public:
    Component();
    ~Component() override;

    // Components are kept together by size (see ComponentHeap), so walks over many of them stream.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    // The unsized form: the sized one is declared only where the compiler has sized deallocation on
    // (clang 14 has it off by default).
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    [[nodiscard]] Entity& entity() const { return *entity_; }
    /// The entity's name (a component has no name of its own once it is on an entity).
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;
    /// The entity's transform (one load: kept beside the entity link, as neither ever changes).
    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Enables or disables; on an active entity this calls `OnEnable` or `OnDisable` at once.
    void SetEnabled(bool enabled);
    /// Enabled and on an entity active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

    static void Describe(TypeBuilder<Component>& t);

    /// Lookups on this component's entity (see Entity).
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // Routines (see Routine.h). Stopped for good when the entity is deactivated or destroyed;
    // disabling the component alone does not stop them.

    /// Runs `routine` synchronously up to its first suspension. On an inactive entity it does not start
    /// and logs an error. The handle stops it with `StopRoutine`.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls of this component's own operations by name, in scaled time. They fire while the
    // component is disabled and are cancelled when its entity is deactivated or it is destroyed.

    void Invoke(std::string_view operation, float delay);
    /// Calls `operation` after `first` seconds and then every `period` seconds (a period <= 0 is
    /// refused with an error and the call happens once).
    void InvokeRepeating(std::string_view operation, float first, float period);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view operation) const;
    [[nodiscard]] bool IsInvoking() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default per-frame hooks remove themselves on their first call, so the frame loop only keeps
    // calling the hooks a type overrides.
    virtual void Update() { DeclineHook(UpdateHook); }
    virtual void FixedUpdate() { DeclineHook(FixedUpdateHook); }
    virtual void LateUpdate() { DeclineHook(LateUpdateHook); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Hooks called by the content loader and other engine parts; public so that packages of the host
    // (physics, UI) can deliver them.
    virtual void OnValidate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

private:
    friend class Entity;
    friend class Lifecycle;
    friend class Runtime;
    friend class EntityCloner;
    friend class ContentLoader;

    enum Hook : unsigned { UpdateHook = 1, FixedUpdateHook = 2, LateUpdateHook = 4 };
    void DeclineHook(Hook hook);

    Entity* entity_ = nullptr;
    // The entity's transform, set with `entity_`: per-frame code reaches it without reading the entity.
    Transform* transform_ = nullptr;
    uint32_t liveOrder_ = 0;     // position in the runtime's live list while live
    uint32_t hookOrder_[3] = {}; // position in the runtime's list of each per-frame hook while live
    // One byte, beside the flags: a component with both links stays within the size it had with one.
    uint8_t hookMask_ = UpdateHook | FixedUpdateHook | LateUpdateHook;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startPending_ = false;
    bool destroyed_ = false;
};

} // namespace Engine

// The lookups above are defined with the entity; a file that names a component can call them.
#include "engine/core/Entity.h"
