#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Engine {

class Collider;
class Entity;
class Rigidbody;

/// One point of a contact between two colliders.
struct ContactPoint {
    Vector3 point = Vector3::zero();  ///< world point
    Vector3 normal = Vector3::zero(); ///< unit normal, pointing from the other collider towards this one
    float separation = 0;             ///< metres; negative while penetrating
};

/// A contact as seen from one side, passed to `OnCollisionEnter`: everything names the *other* side.
struct Collision {
    Ref<Collider> collider;             ///< the other collider
    Ref<Rigidbody> rigidbody;           ///< the other collider's body, empty for static geometry
    Vector3 relativeVelocity;           ///< this side's velocity minus the other's, m/s
    std::vector<ContactPoint> contacts; ///< at least one

    /// The other collider's entity (null when it was destroyed meanwhile).
    [[nodiscard]] Entity* entity() const;
};

} // namespace Engine
