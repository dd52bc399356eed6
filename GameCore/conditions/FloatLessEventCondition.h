#pragma once

#include "GameCore/conditions/FloatComparisonEventCondition.h"

namespace GameCore {

/// True when the value received is below the comparison (or equal to it with `useEqualse`).
class FloatLessEventCondition : public FloatComparisonEventCondition {
public:
    static void Describe(Engine::TypeBuilder<FloatLessEventCondition>& t) { DescribeComparison(t); }

protected:
    [[nodiscard]] bool Compare(float value, float comparison) const override {
        return useEqualse ? value <= comparison : value < comparison;
    }
};

} // namespace GameCore
