/*
 * Forwards each call to the NavigationWorld of whichever runtime is current at that moment. No
 * state is kept here, so results follow that world's mesh and change when the mesh is rebuilt.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/runtime/Runtime.h"

namespace Engine::NavMesh {

bool Build() {
    return Runtime::Current().System<NavigationWorld>().Build();
}

bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Runtime::Current().System<NavigationWorld>().SamplePosition(source, hit, maxDistance, areaMask);
}

bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return Runtime::Current().System<NavigationWorld>().CalculatePath(source, target, areaMask, path);
}

} // namespace Engine::NavMesh
