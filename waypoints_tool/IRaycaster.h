#pragma once

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace WaypointsSystemTool {

/// Finds the surface under a ray for the way painter: any collider, a terrain group, ...
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    /// True when something is hit within `distance` metres; `hit` is filled then and left alone otherwise.
    virtual bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) = 0;
};

} // namespace WaypointsSystemTool
