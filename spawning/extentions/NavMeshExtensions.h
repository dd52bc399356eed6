#pragma once

#include "engine/math/Vector3.h"

#include <optional>

/// Navigation mesh helpers of the spawning package.
namespace Brindle::Extentions::NavMeshExtensions {

/// One sample of a random point of the ring around `position` on the navigation mesh: a random
/// horizontal direction at a random distance in [minRadius, maxRadius], then the nearest mesh point
/// within `maxRadius` of it on `areaMask`. None when the mesh has no point there.
[[nodiscard]] std::optional<Engine::Vector3>
GetRandomOnNavMesh(const Engine::Vector3& position, float minRadius, float maxRadius, int areaMask);

/// Builds the navigation mesh from the active scene when there is none yet (a scene whose mesh nothing
/// asked for at load); nothing when a mesh exists.
void EnsureNavMesh();

} // namespace Brindle::Extentions::NavMeshExtensions
