#pragma once

#include "GameCore/references/VariableReference.h"
#include "GameCore/variables/RectTransformVariable.h"

namespace GameCore {

/// A UI rect transform that is a constant or a `RectTransformVariable`.
struct RectTransformReference : VariableReference<RectTransformVariable, Engine::RectTransform*> {
    operator Engine::RectTransform*() const { return value(); }
    /// The rect's anchored position in canvas pixels; zero (after logging) without a rect.
    [[nodiscard]] Engine::Vector2 anchoredPosition() const;
    /// Moves the rect; logged and ignored without a rect.
    void SetAnchoredPosition(const Engine::Vector2& position);
    static void Describe(Engine::TypeBuilder<RectTransformReference>& t) { DescribeReference(t); }
};

} // namespace GameCore
