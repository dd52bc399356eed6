#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;
class NavigationWorld;

/// Moves its entity over the navigation mesh towards a destination, every frame in Update. While
/// enabled and on the mesh it owns the entity's position: each frame the entity is put where the agent
/// is (moving the entity by hand has no lasting effect; use `Warp`). It turns towards where it goes at
/// `angularSpeed` and stops `stoppingDistance` short of the destination.
class NavMeshAgent final : public Component {
public:
    [[nodiscard]] float speed() const { return speed_; }
    /// Metres per second.
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] float angularSpeed() const { return angularSpeed_; }
    /// Degrees per second.
    void SetAngularSpeed(float speed) { angularSpeed_ = speed; }
    [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    [[nodiscard]] int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }
    [[nodiscard]] bool isStopped() const { return isStopped_; }
    /// A stopped agent keeps its path but does not move.
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }

    /// Plans a path to the point of the mesh nearest `target`. False (and no path) when the agent is not on
    /// the mesh or the target has no mesh near it; a partial path still moves the agent. When this frame's
    /// path budget is spent (`NavigationWorld::pathBudget`) the request waits: true, `pathPending()`, and
    /// the agent keeps its old path until a later frame plans the new one (to the latest destination).
    bool SetDestination(const Vector3& target);
    [[nodiscard]] const Vector3& destination() const { return destination_; }
    /// Whether a requested path waits for its turn.
    [[nodiscard]] bool pathPending() const { return pathPending_; }
    /// Where the last planned path ends: the destination, or the reachable point nearest it for a
    /// partial path; where the agent stood when planning found no path. Kept after the agent arrives.
    [[nodiscard]] const Vector3& pathEndPosition() const { return pathEnd_; }
    /// Drops the path and any waiting request; the agent stands still.
    void ResetPath();
    /// Moves the agent (and its entity) to the mesh point nearest `position`; drops the path. False,
    /// and nothing moves, when no mesh is near.
    bool Warp(const Vector3& position);

    [[nodiscard]] bool isOnNavMesh() const { return onNavMesh_; }
    [[nodiscard]] bool hasPath() const { return !path_.corners().empty(); }
    [[nodiscard]] const NavMeshPath& path() const { return path_; }
    [[nodiscard]] NavMeshPathStatus pathStatus() const { return path_.status(); }
    /// Metres left along the path; 0 without a path.
    [[nodiscard]] float remainingDistance() const;
    /// Velocity of the last frame's move, m/s.
    [[nodiscard]] const Vector3& velocity() const { return velocity_; }

    static void Describe(TypeBuilder<NavMeshAgent>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class NavigationWorld;
    /// Puts the agent on the mesh at its entity's position (after a build or when enabled).
    void Place();
    /// Plans the path to `destination_` now; `queued` when a waiting request is served.
    bool PlanPath(NavigationWorld& world, bool queued);
    void DropPath();
    /// Takes the corner the agent walks to next, and the length of the path beyond it, from the path.
    void TakeNextCorner();
    /// Whether the path left is surely longer than `length` metres, told without reading the path.
    [[nodiscard]] bool SurelyLongerThan(float length) const;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    int areaMask_ = NavMesh::AllAreas;
    bool isStopped_ = false;
    bool onNavMesh_ = false;
    Vector3 position_ = Vector3::zero();
    Vector3 destination_ = Vector3::zero();
    Vector3 velocity_ = Vector3::zero();
    Vector3 pathEnd_ = Vector3::zero();
    NavMeshPath path_;
    size_t nextCorner_ = 0;
    // A copy of the path's next corner and the length of the path after it, so that a frame between
    // corners reads no more than the agent itself (the corners live in a heap block of their own).
    Vector3 corner_ = Vector3::zero();
    float lengthAfterCorner_ = 0;
    bool pathPending_ = false;
    uint64_t pathTicket_ = 0; // tells this agent's current request from ones it dropped
};

} // namespace Engine
