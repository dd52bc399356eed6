/*
 * Connects collider components to the physics world and turns their serialised fields into the
 * ColliderShape it simulates. Enabling adds the collider to the world and disabling removes it; in
 * between, setters call ShapeChanged so that the world learns of edits. Each shape() builds a
 * fresh value with out-of-range dimensions corrected, leaving the stored fields alone.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

// By now the derived part is gone, so nothing reached from here may call the pure virtual shape().
Collider::~Collider() {
    // Live colliders leave through OnDisable; this only guards a world that outlived a missed hook.
    if (proxy_)
        if (Runtime* runtime = Runtime::TryCurrent())
            if (auto* world = runtime->FindSystem<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::OnEnable() {
    Runtime::Current().System<PhysicsWorld>().AddCollider(*this);
}

// Looks the runtime and world up without requiring either, since a collider can be disabled during
// shut-down.
void Collider::OnDisable() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (auto* world = runtime->FindSystem<PhysicsWorld>()) world->RemoveCollider(*this);
}

// Without a proxy there is no world entry to mark, so a setter on a collider that is not live just
// stores its value.
void Collider::ShapeChanged() {
    if (proxy_) PhysicsWorld::NoteShapeChange(*proxy_);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!proxy_) return false;
    return Runtime::Current().System<PhysicsWorld>().RaycastCollider(*this, ray, hit, maxDistance);
}

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Base<Component>();
    t.Field("isTrigger", &Collider::isTrigger_);
    t.Field("navigationStatic", &Collider::navigationStatic_);
    t.Field("navigationArea", &Collider::navigationArea_);
    // The setter is listed beside the plain field because it also calls ShapeChanged; the
    // navigation setters only store, so they have no such entry.
    t.Property("isTrigger", &Collider::SetIsTrigger);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = std::max(radius_, 0.0f);
    return s;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &SphereCollider::radius_);
    t.Field("center", &SphereCollider::center_);
    t.Property("radius", &SphereCollider::SetRadius);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    // Clamps each axis on its own: (2, -1, 3) becomes (2, 0, 3).
    s.size = Vector3::Max(size_, Vector3::zero());
    return s;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &BoxCollider::size_);
    t.Field("center", &BoxCollider::center_);
    t.Property("size", &BoxCollider::SetSize);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = std::max(radius_, 0.0f);
    // The height includes both caps, so it cannot be less than the diameter: radius 0.5 with
    // height 0.6 gives height 1, a plain sphere.
    s.height = std::max(height_, 2.0f * s.radius);
    s.direction = std::clamp(direction_, 0, 2);
    return s;
}

void CapsuleCollider::OnValidate() {
    if (direction_ < 0 || direction_ > 2) {
        Log::Error("CapsuleCollider on '" + entity().name() +
                       "': direction must be 0 (x), 1 (y) or 2 (z); using 1.",
                   this);
        direction_ = 1;
        // The field was written directly, not through SetDirection, so the world has to be told
        // here.
        ShapeChanged();
    }
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius_);
    t.Field("height", &CapsuleCollider::height_);
    t.Field("direction", &CapsuleCollider::direction_);
    t.Field("center", &CapsuleCollider::center_);
    t.Property("radius", &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::SetHeight);
}

ColliderShape TerrainCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Heightfield;
    // Looked up on every call, so a terrain added or removed later is picked up. With none, the
    // shape stays a heightfield with a null source.
    s.terrain = GetComponent<Terrain>();
    if (s.terrain) {
        // Shapes are compared member by member; the pointer alone would look unchanged after an
        // edit of the heights.
        s.terrainVersion = s.terrain->version();
    } else if (!warned_) {
        // Never reset, so each collider warns once however often its shape is read. It is mutable
        // because shape() is const.
        warned_ = true;
        Log::Warning("TerrainCollider on '" + entity().name() +
                         "' has no Terrain on its entity; it collides with "
                         "nothing. Add a Terrain component.",
                     this);
    }
    return s;
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& t) {
    t.Base<Collider>();
}

// Null for static geometry, and also when the hit came from a terrain's own ray cast, which leaves
// `collider` empty.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Entity* Collision::entity() const {
    return collider ? &collider->entity() : nullptr;
}

} // namespace Engine
