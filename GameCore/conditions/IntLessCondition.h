#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/References.h"

namespace GameCore {

/// True while first < second, both read at every evaluation.
class IntLessCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override { return first.value() < second.value(); }

    IntReference first;
    IntReference second;

    static void Describe(Engine::TypeBuilder<IntLessCondition>& t) {
        t.Base<ACondition>();
        t.Field("first", &IntLessCondition::first);
        t.Field("second", &IntLessCondition::second);
    }
};

} // namespace GameCore
