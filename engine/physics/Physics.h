#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace Engine {

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal = 0, ///< follow `Physics::queriesHitTriggers()`
    Ignore = 1,
    Collide = 2,
};

/// Scene queries over the live colliders of the current runtime's physics world. Layer masks have one
/// bit per entity layer (bit n = layer n of the project's 32). Queries see colliders at their pose as
/// of the last fixed step, plus colliders that became live since (at the pose they had then).
namespace Physics {

inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int AllLayers = -1;
/// Every layer but "Ignore Raycast".
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

/// Every live collider overlapping the sphere, each once, in no particular order.
[[nodiscard]] std::vector<Collider*>
OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// The nearest hit along the ray within `maxDistance` metres (infinity: unlimited).
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Whether anything is hit at all.
bool Raycast(const Vector3& origin, const Vector3& direction,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Every hit along the ray, nearest first.
[[nodiscard]] std::vector<RaycastHit>
RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
           int layerMask = DefaultRaycastLayers,
           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// World gravity, m/s² (default 0, -9.81, 0).
[[nodiscard]] Vector3 gravity();
void SetGravity(const Vector3& gravity);
/// Whether queries with `UseGlobal` report triggers (default true).
[[nodiscard]] bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
/// Brings every collider's query pose up to date with its entity now, instead of at the next step.
void SyncTransforms();

} // namespace Physics
} // namespace Engine
