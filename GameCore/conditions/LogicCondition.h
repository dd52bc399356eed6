#pragma once

#include "GameCore/conditions/ACondition.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// One entry of an `AndCondition`: a condition, optionally inverted.
struct LogicCondition {
    Engine::Ref<ACondition> _condition;
    bool _inverse = false;

    /// The condition's answer XOR `_inverse`; a missing condition is logged and answers false (so an
    /// inverted missing entry answers true).
    [[nodiscard]] bool Value() const;

    static void Describe(Engine::TypeBuilder<LogicCondition>& t) {
        ENGINE_FIELD(t, _condition);
        ENGINE_FIELD(t, _inverse);
    }
};

} // namespace GameCore
