#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// Evaluates a condition and branches into scene events. For a value v: `onTrue` (v) or `onFalse`
/// (not v), then `onCondition`(v), then `onInverseCondition`(!v); with `debug`, one line after them.
class ConditionComponent : public Engine::Component {
public:
    /// Branches on the condition's current value; without a condition, logs an error and invokes nothing.
    void DoCondition();
    /// Branches on `value`.
    void DoCondition(bool value);

    Engine::Ref<ACondition> condition;
    bool doConditonOnEnable = false; ///< evaluate at every enable
    SceneEventVoid onTrue;
    SceneEventVoid onFalse;
    SceneEventBool onCondition;
    SceneEventBool onInverseCondition;
    bool debug = false;

    static void Describe(Engine::TypeBuilder<ConditionComponent>& t);

protected:
    void OnEnable() override;
};

} // namespace GameCore
