#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "engine/object/Ref.h"

namespace GameCore {

/// True while the span variable holds exactly zero seconds (a negative span is not zero).
class TimeSpanIsZeroCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override {
        return variable ? variable->value().TotalSeconds() == 0 : MissingField("variable");
    }

    Engine::Ref<TimeSpanVariable> variable;

    static void Describe(Engine::TypeBuilder<TimeSpanIsZeroCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, variable);
    }
};

} // namespace GameCore
