#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// What a ray cast hit.
struct RaycastHit {
    Vector3 point = Vector3::zero();  ///< world point of impact
    Vector3 normal = Vector3::zero(); ///< surface normal there, unit length
    float distance = 0;               ///< metres from the ray origin
    Ref<Collider> collider;           ///< empty for a terrain's own ray cast

    [[nodiscard]] Rigidbody* rigidbody() const;
    [[nodiscard]] Transform* transform() const;
};

} // namespace Engine
