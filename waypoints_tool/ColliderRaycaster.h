#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "waypoints_tool/IRaycaster.h"

namespace WaypointsSystemTool {

/// Casts against one collider when `_collider` is set, otherwise against every collider of the
/// default ray cast layers.
class ColliderRaycaster final : public Engine::Component, public IRaycaster {
public:
    /// See IRaycaster; the collider must be live to be hit.
    bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) override;

    static void Describe(Engine::TypeBuilder<ColliderRaycaster>& t);

    Engine::Ref<Engine::Collider> _collider; // optional
    // Kept for authoring; the physics cast follows the global trigger setting.
    Engine::QueryTriggerInteraction _queryTriggerInteraction = Engine::QueryTriggerInteraction::UseGlobal;
};

} // namespace WaypointsSystemTool
