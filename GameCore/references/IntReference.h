#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/IntVariable.h"

namespace GameCore {

/// An int that is a constant or an `IntVariable`. The compound operators write the result back through
/// the reference and return it; arithmetic wraps as 32-bit two's complement.
struct IntReference : VariableReference<IntVariable, int> {
    IntReference() = default;
    /// Constant mode with `constant`.
    IntReference(int constant) { UseConstant = true, ConstantValue = constant; }
    operator int() const { return value(); }
    void Increment() { *this += 1; }
    void Decrement() { *this -= 1; }
    int operator+=(int b);
    int operator-=(int b);
    int operator*=(int b);
    /// Integer division truncating toward zero; dividing by zero logs an error and changes nothing.
    int operator/=(int b);
    static void Describe(Engine::TypeBuilder<IntReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
