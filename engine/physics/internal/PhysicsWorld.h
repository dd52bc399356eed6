#pragma once

#include "engine/physics/Physics.h"
#include "engine/runtime/RuntimeSystem.h"

#include <memory>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
struct BodyProxy;
struct ColliderProxy;

/// The runtime's physics simulation (`Runtime::Current().System<PhysicsWorld>()`). Each fixed step,
/// after every FixedUpdate:
/// 1. rigid bodies take their entity's pose when it was moved by hand (kinematic ones always), pending
///    moves, velocities and forces; colliders take their entity's pose and current size;
/// 2. the simulation advances one fixed step and dynamic bodies move their entities;
/// 3. trigger exits, then trigger enters, then collision enters are delivered, each in the order the
///    pairs were found, to every component of both sides (each side's collider entity and, when it
///    differs, its rigid body's entity). A pair whose side stopped being live in between is skipped.
class PhysicsWorld final : public RuntimeSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;
    void SceneUnloading(Scene& scene) override;

    [[nodiscard]] std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                       QueryTriggerInteraction triggers);
    /// The nearest hit; with `ignored`, colliders on that transform's entity and below it are skipped
    /// (a character's own colliders when it looks for the ground).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, const Transform* ignored = nullptr);
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                     QueryTriggerInteraction triggers);
    /// Casts against one live collider alone.
    bool RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);
    void SyncTransforms();

    [[nodiscard]] Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers = true;

    /// Live colliders, in the order they became live (for the navigation build and inspection).
    [[nodiscard]] std::vector<Collider*> colliders() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    static ColliderProxy*& ProxySlot(Collider& collider);
    static BodyProxy*& ProxySlot(Rigidbody& body);
    /// A live collider's shape or trigger flag may have changed: the next step compares and rebuilds.
    static void NoteShapeChange(ColliderProxy& proxy);
    /// Runs a ray test with the layer mask and trigger choice of a query (defined beside Impl).
    template <class Callback>
    void CastRay(Callback& callback, int layerMask, QueryTriggerInteraction triggers);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_ = {0.0f, -9.81f, 0.0f};
};

} // namespace Engine
