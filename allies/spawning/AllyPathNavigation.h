#pragma once

#include "GameCore/pool/PoolVariable.h"
#include "GameCore/pool/SpawnedObject.h"
#include "GameCore/references/TransformRuntimeSet.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace QuestEngine {

/// Shows the way to the nearest ally: every `_spawnDuration` seconds (and on the first frame) it marks
/// the target of `_targets` nearest the player with `_targetAnchor` and sends a pooled navigator from one
/// unit ahead of the player along the navigation mesh to it. A navigator goes back to the pool after
/// its travel time in real time, or earlier: at the next send or when this component is disabled. One
/// navigator is out at a time and each is returned once.
///
/// The anchor rides on its target while this component is enabled. When the target is about to be
/// destroyed, or this component is disabled, the anchor comes back under this component, so it never
/// goes down with a target.
class AllyPathNavigation : public Engine::Component {
public:
    static constexpr const char* NavigatorKey = "AllyNavigationHearts";

    /// Sends a navigator now (see the class comment) and restarts the interval.
    void DoNavigation();

    float _elapsedTime = 0;   ///< seconds since the last navigator was sent
    float _spawnDuration = 3; ///< seconds between two navigators
    Engine::Ref<Engine::Entity> _targetAnchor;
    Engine::Ref<GameCore::SpawnedObject> _pathNavigatorObject; ///< the navigator sent last, while out
    Engine::Ref<GameCore::PoolVariable> _pool;
    Engine::Ref<GameCore::TransformRuntimeSet> _targets;
    Engine::Ref<Engine::Transform> _player;

    static void Describe(Engine::TypeBuilder<AllyPathNavigation>& t);

protected:
    void OnEnable() override;
    void Start() override { DoNavigation(); }
    void Update() override;
    /// Runs before the frame's deferred destroys, so a target destroyed this frame is let go in time.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Returns the navigator that is out, if any, and cancels its timed return.
    void ReturnNavigator();
    /// Puts the anchor back under this component (inactive state unchanged).
    void BringAnchorHome();

    Engine::Tween returnTween_; // the navigator's timed return
};

} // namespace QuestEngine
