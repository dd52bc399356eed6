#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/events/SceneEventEntity.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

#include <vector>

namespace QuestEngine {

/// Sees the targets around its entity: every `_detectionRate` seconds from the first frame it scans a
/// sphere of `_viewRadius`, keeps the colliders whose entity `_targetMask` masks, and reports targets
/// that come into its view cone (`_viewAngle` in all, half on each side of forward) with a clear line
/// of sight, and targets that leave the cone or the sphere. The line of sight is blocked when the first
/// collider between the viewer and the target (other than their own) is masked by `_obstacleMask`.
/// A visible target that is destroyed is dropped without a lost event.
class FieldOfView : public Engine::Component {
public:
    /// One scan now (the routine calls it every `_detectionRate` seconds).
    void FindVisibleTargets();
    /// Makes `target` visible and raises `_onTargetFound` with its entity.
    void OnTargetEnter(Engine::Transform* target);
    /// Drops `target` from the visible ones and, while it exists, raises `_onTargetLost` with its entity.
    void OnTargetExit(Engine::Transform* target);
    void RemoveTarget(Engine::Transform* trans) { OnTargetExit(trans); }
    void RemoveTarget(Engine::Entity* go);
    [[nodiscard]] bool IsVisible(const Engine::Transform* target) const;

    float _detectionRate = 0.2f; ///< seconds between scans
    float _viewRadius = 10;      ///< metres
    float _viewAngle = 0;        ///< degrees, the whole cone
    Engine::Ref<GameCore::ADetectionMask> _targetMask;
    Engine::Ref<GameCore::ADetectionMask> _obstacleMask;
    GameCore::SceneEventEntity _onTargetFound;
    GameCore::SceneEventEntity _onTargetLost;
    Engine::Color _gizmoColor{1, 1, 1, 1}; ///< editor drawing only
    std::vector<Engine::Ref<Engine::Transform>> _visibleTargets;
    std::vector<Engine::Ref<Engine::Transform>> _targetsFromRemove; ///< scratch list of one scan

    static void Describe(Engine::TypeBuilder<FieldOfView>& t);

protected:
    void Start() override;

private:
    Engine::Routine FindTargetsWithDelay();
    [[nodiscard]] bool IsHidden(Engine::Transform& target, const Engine::Vector3& direction, float distance);
};

} // namespace QuestEngine
