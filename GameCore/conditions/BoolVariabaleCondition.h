/*
 * Answers with the flag variable's value at each call.
 */
#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/variables/BoolVariable.h"
#include "engine/object/Ref.h"

namespace GameCore {

/// True while the flag variable is set.
class BoolVariabaleCondition : public ACondition {
public:
    // An unset variable logs an error at every evaluation, so a condition that is polled repeats
    // the message.
    [[nodiscard]] bool Value() override { return variable ? variable->value() : MissingField("variable"); }

    Engine::Ref<BoolVariable> variable;

    static void Describe(Engine::TypeBuilder<BoolVariabaleCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, variable);
    }
};

} // namespace GameCore
