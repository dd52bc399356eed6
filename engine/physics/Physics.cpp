/*
 * Offers the physics world's queries and settings as free functions. Each call looks up the world
 * of the current runtime and forwards to it, so no state is kept here, and gravity and the trigger
 * setting belong to that world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Physics {

namespace {
// Fetched anew on each call; a cached reference would go stale when the current runtime changes.
PhysicsWorld& World() {
    return Runtime::Current().System<PhysicsWorld>();
}
} // namespace

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                     QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    return World().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             int layerMask, QueryTriggerInteraction triggers) {
    // Ray normalises the direction, so its length does not stretch the reach: direction (0, 0, 5)
    // with maxDistance 10 still ends 10 metres out.
    return World().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    // The world's query needs somewhere to write its result; this hit is thrown away and only the
    // yes or no is returned.
    RaycastHit hit;
    return World().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, triggers);
}

Vector3 gravity() {
    return World().gravity();
}
void SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}
bool queriesHitTriggers() {
    return World().queriesHitTriggers;
}
void SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}
// Call this after moving entities when a query in the same step must see their new poses.
void SyncTransforms() {
    World().SyncTransforms();
}

} // namespace Engine::Physics
