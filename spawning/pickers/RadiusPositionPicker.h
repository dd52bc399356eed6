#pragma once

#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "spawning/pickers/IPositionPicker.h"
#include "spawning/pickers/PlacementAttempts.h"

namespace Brindle {

/// Picks points of the ring between two radii around the given position on the navigation mesh
/// (walkable area), and despawns what is farther than the outer radius from its target.
class RadiusPositionPicker final : public IPositionPicker {
public:
    RadiusPositionPicker(float minRadiusSpawn, float maxRadiusSpawn, Engine::Transform* target)
        : _minRadiusSpawn(minRadiusSpawn), _maxRadiusSpawn(maxRadiusSpawn), _target(target) {}

    /// Up to `MaxPlacementSamples` ring samples; none (logged) when every one missed the mesh.
    [[nodiscard]] std::optional<Engine::Vector3>
    GetPositionFrom(const Engine::Vector3& targetPosition) override;
    /// Farther than the outer radius from the target; false while there is no target.
    [[nodiscard]] bool NeedDespawnFrom(const Engine::Vector3& position) override;

    float _minRadiusSpawn;
    float _maxRadiusSpawn;
    Engine::Ref<Engine::Transform> _target;

private:
    PlacementFailureLog failures_;
};

} // namespace Brindle
