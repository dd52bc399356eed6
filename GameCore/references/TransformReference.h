#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/TransformVariable.h"

namespace GameCore {

/// A transform that is a constant or a `TransformVariable`.
struct TransformReference : VariableReference<TransformVariable, Engine::Transform*> {
    operator Engine::Transform*() const { return value(); }
    /// The transform's world position; zero (after logging) without a transform.
    [[nodiscard]] Engine::Vector3 position() const;
    /// Moves the transform; logged and ignored without a transform.
    void SetPosition(const Engine::Vector3& position);
    static void Describe(Engine::TypeBuilder<TransformReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
