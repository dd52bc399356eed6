/*
 * Snaps a point onto the navigation mesh in place, writing to the argument only when sampling
 * reports a hit.
 */
#include "allies/taming/NavMeshPlacement.h"

#include "engine/navigation/NavMesh.h"

namespace QuestEngine {

void CorrectPositionByNavMesh(Engine::Vector3& position, float distance, int areaMask) {
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(position, hit, distance, areaMask)) position = hit.position;
}

} // namespace QuestEngine
