#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Rigidbody;
struct ColliderProxy;

/// The base of every collider. While live it takes part in the physics world at the pose of its
/// entity (read every fixed step, so moving the entity moves the collider).
///
/// A collider belongs to the nearest live `Rigidbody` on its entity or a parent; without one it is
/// static geometry. A trigger does not collide; it reports `OnTriggerEnter`/`OnTriggerExit` for every
/// collider it overlaps, provided at least one of the two belongs to a rigid body and not both to the
/// same one. The callbacks go to every component of the collider's entity and, when it differs, of its
/// rigid body's entity.
///
/// When a collider stops being live (disabled, entity deactivated or destroyed) the overlaps it was in
/// end at once: every live collider it overlapped receives `OnTriggerExit` with it, before it goes.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    /// Takes effect at the next fixed step.
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }

    /// Walkable static ground for the navigation mesh, built when the scene loads.
    [[nodiscard]] bool navigationStatic() const { return navigationStatic_; }
    void SetNavigationStatic(bool value) { navigationStatic_ = value; }
    /// The navigation area of that ground (0 walkable, 1 not walkable: an obstacle, 2 jump, ...).
    [[nodiscard]] int navigationArea() const { return navigationArea_; }
    void SetNavigationArea(int area) { navigationArea_ = area; }

    /// The rigid body this collider belongs to, or null for static geometry.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;

    /// The geometry in local units; implemented by each collider kind.
    [[nodiscard]] virtual ColliderShape shape() const = 0;
    /// World-space bounds as of the last fixed step (empty bounds when not live).
    [[nodiscard]] Bounds bounds() const;

    /// Casts `ray` against this collider alone, up to `maxDistance` metres. Works while live.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    static void Describe(TypeBuilder<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Every change of what `shape()` or `isTrigger()` returns while live comes through here, so that the
    /// physics world need not read every collider in every step to notice one.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    bool navigationStatic_ = false;
    int navigationArea_ = 0;
    ColliderProxy* proxy_ = nullptr; // owned by the physics world while live
};

/// A sphere around `center`; the radius scales with the largest axis of the entity's scale.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] float radius() const { return radius_; }
    /// Metres (local); takes effect at the next fixed step. Negative values count as 0.
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    [[nodiscard]] const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }

    [[nodiscard]] ColliderShape shape() const override;
    static void Describe(TypeBuilder<SphereCollider>& t);

private:
    float radius_ = 0.5f;
    Vector3 center_ = Vector3::zero();
};

/// A box of `size` (full edge lengths) around `center`, turned with the entity.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] const Vector3& size() const { return size_; }
    /// Metres (local); takes effect at the next fixed step.
    void SetSize(const Vector3& size) {
        size_ = size;
        ShapeChanged();
    }
    [[nodiscard]] const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }

    [[nodiscard]] ColliderShape shape() const override;
    static void Describe(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_ = Vector3::one();
    Vector3 center_ = Vector3::zero();
};

/// A capsule along one local axis: `height` is the total length including the caps.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    /// 0 x, 1 y (default), 2 z.
    [[nodiscard]] int direction() const { return direction_; }
    void SetDirection(int direction) {
        direction_ = direction;
        ShapeChanged();
    }
    [[nodiscard]] const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }

    [[nodiscard]] ColliderShape shape() const override;
    void OnValidate() override;
    static void Describe(TypeBuilder<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    Vector3 center_ = Vector3::zero();
};

/// The heightfield of the `Terrain` on the same entity (without one it is an empty collider and says so
/// in the log once). Terrains ignore rotation and scale. Changes of the terrain's heights or size, and a
/// terrain added or removed, take effect at the next fixed step.
class TerrainCollider final : public Collider {
public:
    [[nodiscard]] ColliderShape shape() const override;
    static void Describe(TypeBuilder<TerrainCollider>& t);

private:
    mutable bool warned_ = false;
};

} // namespace Engine
