#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/Vector3Variable.h"

namespace GameCore {

/// A vector that is a constant or a `Vector3Variable`.
struct Vector3Reference : VariableReference<Vector3Variable, Engine::Vector3> {
    operator Engine::Vector3() const { return value(); }
    static void Describe(Engine::TypeBuilder<Vector3Reference>& t) { DescribeReference(t); }
};

} // namespace GameCore
