#pragma once

#include "GameCore/conditions/EventCondition.h"

namespace GameCore {

/// An event condition over flags that also reports its result through `_onInvoke`, after
/// `onTrue`/`onFalse`. `dirtyValue` starts false, so a first call with false is ignored.
class BoolEventCondition : public EventCondition<bool> {
public:
    BoolEventCondition() { comparisonValue = true; }

    SceneEventBool _onInvoke;

    static void Describe(Engine::TypeBuilder<BoolEventCondition>& t) {
        DescribeEventCondition(t, &BoolEventCondition::_onInvoke);
    }

protected:
    void AfterBranch(bool result) override { _onInvoke.Invoke(result); }
};

} // namespace GameCore
