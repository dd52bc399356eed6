#pragma once

namespace Engine {

/// How the navigation mesh is built from the walkable ground. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f; ///< the mesh keeps this far from walls and obstacles
    float agentHeight = 2.0f; ///< minimum clearance
    float agentClimb = 0.4f;  ///< highest step
    float agentSlope = 45.0f; ///< steepest walkable slope
    float cellSize = 0.3f;    ///< horizontal voxel size
    float cellHeight = 0.2f;  ///< vertical voxel size
    int tileSize = 128;       ///< cells per tile side
};

} // namespace Engine
