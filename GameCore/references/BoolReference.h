#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/BoolVariable.h"

namespace GameCore {

/// A flag that is a constant or a `BoolVariable`.
struct BoolReference : VariableReference<BoolVariable, bool> {
    BoolReference() = default;
    /// Constant mode with `constant`.
    BoolReference(bool constant) { UseConstant = true, ConstantValue = constant; }
    operator bool() const { return value(); }
    static void Describe(Engine::TypeBuilder<BoolReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
