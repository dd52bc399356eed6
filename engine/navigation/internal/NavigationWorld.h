#pragma once

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Engine {

class NavMeshAgent;
class Runtime;
class Scene;

/// The runtime's navigation mesh (`Runtime::Current().System<NavigationWorld>()`). It is built when a
/// scene has loaded, from the live terrains (area 0) and the live static colliders marked
/// `navigationStatic` (their `navigationArea`; area 1 makes an obstacle) of the active scene; spheres
/// and capsules count as their bounding boxes. After a build every live agent is placed on the mesh.
class NavigationWorld final : public RuntimeSystem {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    /// Creates the runtime's navigation world for a scene with walkable ground (a live terrain, or a
    /// live static collider marked `navigationStatic`), so that its mesh is built at load.
    static void CreateForScene(Runtime& runtime, Scene& scene);
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;
    void FrameUpdate() override;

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

    /// Agent paths calculated per frame (at least 1, default 8). Requests beyond it wait in a queue and
    /// are served oldest first in the following frames (`NavMeshAgent::pathPending`), so that a crowd
    /// asking at once spreads its path work instead of stalling one frame.
    [[nodiscard]] int pathBudget() const { return pathBudget_; }
    void SetPathBudget(int paths) { pathBudget_ = std::max(paths, 1); }

private:
    friend class NavMeshAgent;
    struct Impl;
    struct PathRequest {
        Ref<NavMeshAgent> agent;
        uint64_t ticket;
    };

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    /// Takes one path from this frame's budget; false when it is spent or requests are waiting.
    bool TakePathBudget();
    void QueuePath(NavMeshAgent& agent, uint64_t ticket);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    std::vector<NavMeshAgent*> agents_; // live agents
    int pathBudget_ = 8;
    int pathsLeft_ = 8;
    std::deque<PathRequest> pathQueue_;
};

} // namespace Engine
