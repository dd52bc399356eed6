#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

class Terrain;

/// The geometry of a collider in its entity's local frame, before the entity's scale. The physics
/// world compares it step by step and rebuilds the underlying shape when it changes.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, Heightfield };

    Kind kind = Kind::Sphere;
    Vector3 center = Vector3::zero(); ///< offset from the entity origin, local units
    float radius = 0;                 ///< sphere, capsule
    Vector3 size = Vector3::zero();   ///< box: full edge lengths
    float height = 0;                 ///< capsule: total length including both caps
    int direction = 1;                ///< capsule axis: 0 x, 1 y, 2 z
    const Terrain* terrain = nullptr; ///< heightfield source
    uint64_t terrainVersion = 0;      ///< changes whenever the terrain's heights change

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

} // namespace Engine
