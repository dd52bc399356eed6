#pragma once

#include "engine/math/Vector3.h"

namespace QuestEngine {

/// Moves `position` to the nearest point of the navigation mesh within `distance` metres on the areas
/// of `areaMask` (bit n for area n; 1 is the walkable area). Without such a point it stays unchanged.
void CorrectPositionByNavMesh(Engine::Vector3& position, float distance, int areaMask);

} // namespace QuestEngine
