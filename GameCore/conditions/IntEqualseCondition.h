#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/IntReference.h"

namespace GameCore {

/// True while first = second, both read at every evaluation.
class IntEqualseCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override { return first.value() == second.value(); }

    IntReference first;
    IntReference second;

    static void Describe(Engine::TypeBuilder<IntEqualseCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, first);
        ENGINE_FIELD(t, second);
    }
};

} // namespace GameCore
