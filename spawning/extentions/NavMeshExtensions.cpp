/*
 * Finds random points on the navigation mesh and builds that mesh when a scene has none.
 */
#include "spawning/extentions/NavMeshExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/random/Random.h"

namespace Brindle::Extentions::NavMeshExtensions {

std::optional<Engine::Vector3> GetRandomOnNavMesh(const Engine::Vector3& position, float minRadius,
                                                  float maxRadius, int areaMask) {
    // Dropping the height and normalising leaves only a heading, so the radius alone sets the
    // distance: radii 2 and 5 give a probe 2 to 5 units out.
    Engine::Vector3 direction = Engine::Random::insideUnitSphere();
    direction.y = 0.0f;
    direction = direction.normalized(); // the zero vector stays zero in the rare case x and z are both 0
    const float radius = Engine::Random::Range(minRadius, maxRadius);
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(position + direction * radius, hit, maxRadius, areaMask))
        return std::nullopt;
    return hit.position;
}

void EnsureNavMesh() {
    Engine::NavMeshHit hit;
    // The search distance is unlimited, so a miss means that no mesh exists rather than that it is
    // far away.
    if (!Engine::NavMesh::SamplePosition(Engine::Vector3::zero(), hit, Engine::Mathf::Infinity))
        Engine::NavMesh::Build();
}

} // namespace Brindle::Extentions::NavMeshExtensions
