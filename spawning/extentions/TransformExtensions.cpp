/*
 * Repositions transforms in world space, either centring a parent on its children or snapping a
 * transform to the navigation mesh.
 */
#include "spawning/extentions/TransformExtensions.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"

#include <vector>

namespace Brindle::Extentions::TransformExtensions {

void CenterOnChildred(Engine::Transform& aParent) {
    const Engine::Entity& parent = aParent.entity();
    // Without this exit the mean below would divide by a count of zero.
    if (parent.childCount() == 0) return;
    std::vector<Engine::Vector3> positions;
    positions.reserve(parent.childCount());
    Engine::Vector3 sum = Engine::Vector3::zero();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        // Positions are saved before the parent moves, because moving it carries the children
        // along. Children at x = 2 and x = 6 put the parent at 4 and are then set back to 2 and 6.
        positions.push_back(parent.childAt(i).transform().position());
        sum += positions.back();
    }
    aParent.SetPosition(sum / static_cast<float>(positions.size()));
    for (size_t i = 0; i < parent.childCount(); ++i)
        parent.childAt(i).transform().SetPosition(positions[i]);
}

void ToNavMesh(Engine::Transform& transform) {
    Engine::Log::Info("ToNavMesh", &transform);
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(transform.position(), hit, Engine::Mathf::Infinity,
                                        Engine::NavMesh::AllAreas))
        transform.SetPosition(hit.position);
}

} // namespace Brindle::Extentions::TransformExtensions
