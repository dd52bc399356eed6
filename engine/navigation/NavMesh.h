#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

#include <limits>

namespace Engine {

/// A point found on the navigation mesh.
struct NavMeshHit {
    Vector3 position = Vector3::zero();                      ///< on the mesh
    float distance = std::numeric_limits<float>::infinity(); ///< metres from the query point
    int mask = 0;                                            ///< area mask of the polygon (1 << area)
    bool hit = false;
};

/// Queries over the current runtime's navigation mesh. Areas are numbered 0..15 (0 walkable, 1 not
/// walkable, 2 jump, others free); an area mask has bit n for area n, and -1 means all areas.
namespace NavMesh {

inline constexpr int AllAreas = -1;
inline constexpr int WalkableArea = 0;
inline constexpr int NotWalkableArea = 1;
inline constexpr int JumpArea = 2;

/// Rebuilds the mesh from the active scene now (also for worlds built in code; a loaded scene builds it
/// by itself). False, with the reason logged, when there is no walkable ground; the mesh is empty then.
bool Build();

/// The nearest point on the mesh (areas in `areaMask`) within `maxDistance` metres of `source`
/// (infinity: anywhere). False, with `hit.hit` false, when there is none.
bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);

/// Calculates a path from `source` to `target`, both of which must lie near the mesh (within the agent
/// height vertically and two agent radii horizontally). Returns false, with an invalid path, when they
/// do not; a target that cannot be reached gives a partial path ending as near to it as possible.
bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);

} // namespace NavMesh
} // namespace Engine
