#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/Ref.h"
#include "spawning/pickers/IPositionPicker.h"
#include "spawning/pickers/PlacementAttempts.h"

namespace Brindle {

/// Picks points on the navigation mesh in a sector in front of the player (within `_radius` and at most
/// `_angle` degrees from its forward direction), and despawns what has fallen out of that angle. The
/// position handed to `GetPositionFrom` is not used: the sector is always around the player.
///
/// The player is a weak handle: when it is empty or its entity is gone, the first active entity tagged
/// "Player" is found again.
class SectorPositionPicker final : public Engine::Asset, public IPositionPicker {
public:
    Engine::Ref<Engine::Transform> player;
    int areas = Engine::NavMesh::AllAreas;
    float _radius = 10.0f;
    float _angle = 110.0f;

    /// Up to `MaxPlacementSamples` mesh samples inside the sector; a point is taken only when the
    /// despawn test would keep it. None (logged) without a player or when every sample failed.
    [[nodiscard]] std::optional<Engine::Vector3>
    GetPositionFrom(const Engine::Vector3& targetPosition) override;
    /// The angle between the player's forward and the way to `position` exceeds `_angle`; false
    /// without a player.
    [[nodiscard]] bool NeedDespawnFrom(const Engine::Vector3& position) override;

    /// The player, found by tag when needed; null when there is none.
    [[nodiscard]] Engine::Transform* Player();

    /// Whether `offset` is at most `angle` degrees from `forward`.
    [[nodiscard]] static bool InSector(const Engine::Vector3& forward, const Engine::Vector3& offset,
                                       float angle);

    static void Describe(Engine::TypeBuilder<SectorPositionPicker>& t);

private:
    PlacementFailureLog failures_;
};

} // namespace Brindle
