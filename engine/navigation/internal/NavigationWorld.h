#pragma once

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/runtime/RuntimeSystem.h"

#include <memory>
#include <vector>

namespace Engine {

class NavMeshAgent;

/// The runtime's navigation mesh (`Runtime::Current().System<NavigationWorld>()`). It is built when a
/// scene has loaded, from the live terrains (area 0) and the live static colliders marked
/// `navigationStatic` (their `navigationArea`; area 1 makes an obstacle) of the active scene; spheres
/// and capsules count as their bounding boxes. After a build every live agent is placed on the mesh.
class NavigationWorld final : public RuntimeSystem {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    /// Rebuilds from the active scene now (also for worlds built in code). Returns false, and logs why,
    /// when there is no walkable ground or Recast fails; the mesh is empty then.
    bool Build();
    /// Settings for the next build.
    [[nodiscard]] const NavMeshBuildSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }
    /// Whether a mesh with at least one polygon exists.
    [[nodiscard]] bool hasMesh() const;
    /// World bounds of the built mesh.
    [[nodiscard]] Bounds bounds() const;

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    /// The point of the mesh under `position` (nearest within the agent height and radius), for agents.
    bool Snap(const Vector3& position, int areaMask, Vector3& onMesh) const;

    /// The Detour objects, for benchmarks and tools that compare against Detour directly
    /// (`dtNavMesh*`, `dtNavMeshQuery*`); null without a mesh.
    [[nodiscard]] void* detourMesh() const;
    [[nodiscard]] void* detourQuery() const;

private:
    friend class NavMeshAgent;
    struct Impl;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    std::vector<NavMeshAgent*> agents_; // live agents
};

} // namespace Engine
