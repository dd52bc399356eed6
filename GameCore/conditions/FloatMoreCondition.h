#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/references/References.h"

namespace GameCore {

/// True while first > second, both read at every evaluation.
class FloatMoreCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override { return first.value() > second.value(); }

    FloatReference first;
    FloatReference second;

    static void Describe(Engine::TypeBuilder<FloatMoreCondition>& t) {
        t.Base<ACondition>();
        t.Field("first", &FloatMoreCondition::first);
        t.Field("second", &FloatMoreCondition::second);
    }
};

} // namespace GameCore
