#include "GameCore/tools/Router.h"

namespace GameCore::Router::detail {

Engine::Entity* RaycastEntity(const Engine::Vector3& position, const Engine::Vector3& direction, bool inRoot,
                              Engine::RaycastHit& hit) {
    if (!Engine::Physics::Raycast(position, direction, hit)) return nullptr;
    // A terrain's own ray cast reports no collider: there is no entity to route to.
    Engine::Collider* collider = hit.collider.get();
    if (!collider) return nullptr;
    return inRoot ? &collider->transform().root().entity() : &collider->entity();
}

} // namespace GameCore::Router::detail
