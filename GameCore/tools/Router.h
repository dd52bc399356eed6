#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <functional>

/// Finds a component of a wanted class or interface on an entity, directly or by ray cast, and calls an
/// action on it, so callers need not know the entity's concrete components.
namespace GameCore::Router {

/// Calls `action` with the entity's first component of kind `T` and returns true; false (and no call)
/// when the entity is null or carries none.
template <class T>
bool RouteComponent(const std::function<void(T*)>& action, const Engine::Entity* entity) {
    T* component = entity ? entity->GetComponent<T>() : nullptr;
    if (!component) return false;
    if (action) action(component);
    return true;
}

namespace detail {
/// Casts an unlimited ray on the default layers; the entity owning the hit collider (or the root of its
/// hierarchy), or null when nothing with a collider is hit.
Engine::Entity* RaycastEntity(const Engine::Vector3& position, const Engine::Vector3& direction, bool inRoot,
                              Engine::RaycastHit& hit);
} // namespace detail

/// Casts a ray from `position` along `direction` (unlimited length, default layers) and routes to the
/// entity of the hit collider, calling `onHit(component, hit)`. False when nothing is hit or the entity
/// has no `T`.
template <class T>
bool RouteRaycast(const std::function<void(T*, const Engine::RaycastHit&)>& onHit,
                  const Engine::Vector3& position, const Engine::Vector3& direction) {
    Engine::RaycastHit hit;
    Engine::Entity* entity = detail::RaycastEntity(position, direction, false, hit);
    return RouteComponent<T>(
        [&](T* component) {
            if (onHit) onHit(component, hit);
        },
        entity);
}

/// As `RouteRaycast`, looking for `T` on the root entity of the hit collider's hierarchy.
template <class T>
bool RouteRaycastInRoot(const std::function<void(T*, const Engine::RaycastHit&)>& onHit,
                        const Engine::Vector3& position, const Engine::Vector3& direction) {
    Engine::RaycastHit hit;
    Engine::Entity* entity = detail::RaycastEntity(position, direction, true, hit);
    return RouteComponent<T>(
        [&](T* component) {
            if (onHit) onHit(component, hit);
        },
        entity);
}

} // namespace GameCore::Router
