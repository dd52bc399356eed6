/*
 * Sends a ray either at one chosen collider or into the whole physics scene, and describes the
 * component's fields.
 */
#include "waypoints_tool/ColliderRaycaster.h"

#include "engine/reflect/TypeBuilder.h"

namespace WaypointsSystemTool {

bool ColliderRaycaster::Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) {
    // An empty reference is a valid setting and falls through to the scene-wide cast.
    if (Engine::Collider* collider = _collider.get()) return collider->Raycast(ray, hit, distance);
    return Engine::Physics::Raycast(ray, hit, distance, Engine::Physics::DefaultRaycastLayers);
}

void ColliderRaycaster::Describe(Engine::TypeBuilder<ColliderRaycaster>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _collider);
    ENGINE_FIELD(t, _queryTriggerInteraction);
}

} // namespace WaypointsSystemTool
