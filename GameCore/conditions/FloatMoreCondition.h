#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/FloatReference.h"

namespace GameCore {

/// True while first > second, both read at every evaluation.
class FloatMoreCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override { return first.value() > second.value(); }

    FloatReference first;
    FloatReference second;

    static void Describe(Engine::TypeBuilder<FloatMoreCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, first);
        ENGINE_FIELD(t, second);
    }
};

} // namespace GameCore
