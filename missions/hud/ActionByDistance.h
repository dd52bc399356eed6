#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/references/FloatReference.h"
#include "GameCore/references/TransformReference.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Watches the distance from this entity to `_target` and raises `OnAction` with the condition each
/// time it changes: `Inside` holds within `_distance` (inclusive), `Outside` beyond it. The remembered
/// value starts false, so the first frame the condition holds raises true. With `_useDirty` false it
/// raises nothing. Without a target it waits (and says so once).
class ActionByDistance : public Engine::Component {
public:
    enum class Side { Inside = 0, Outside = 1 };

    [[nodiscard]] float Distance() const { return _distance.value(); }
    [[nodiscard]] Engine::Transform* Target() const { return _target.value(); }
    /// Metres from this entity to the target; 0 without a target.
    [[nodiscard]] float DistanceToTarget() const;
    [[nodiscard]] bool Condition() const;
    /// True when the condition differs from the last one raised.
    [[nodiscard]] bool isDirty() const { return Condition() != _lastConditionValue; }

    GameCore::TransformReference _target;
    Side _side = Side::Inside;
    GameCore::FloatReference _distance = GameCore::FloatReference(10.0f); // metres
    bool _useDirty = true;
    GameCore::SceneEventBool OnAction;

    static void Describe(Engine::TypeBuilder<ActionByDistance>& t);

protected:
    void Update() override;

private:
    bool _lastConditionValue = false;
    bool reportedNoTarget_ = false;
};

} // namespace QuestEngine
