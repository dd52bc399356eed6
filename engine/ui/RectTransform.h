#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// The transform of a UI element: a rectangle placed by anchors on its parent's rectangle.
///
/// Units are canvas units, which are screen pixels (the canvas covers the screen at scale 1, so a
/// point's world x, y is its screen position). The anchored position is the pivot's offset from the
/// anchor reference point (the anchors' box on the parent rectangle, at the pivot's fraction); it is
/// stored as the local position, so the world pose of the Transform holds for UI too. A root
/// rectangle, or one under a plain transform, has its reference point at the parent's origin.
class RectTransform : public Transform {
public:
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    [[nodiscard]] Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    /// The size beyond the anchors' box (the plain size when both anchors coincide).
    [[nodiscard]] const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size) { sizeDelta_ = size; }
    /// Fraction of the rectangle that stays in place when it resizes; (0.5, 0.5) is the centre.
    [[nodiscard]] const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot) { pivot_ = pivot; }
    [[nodiscard]] const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor) { anchorMin_ = anchor; }
    [[nodiscard]] const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor) { anchorMax_ = anchor; }

    /// The rectangle in its own local space (the pivot at the origin).
    [[nodiscard]] Rect rect() const;
    /// The world positions of the corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    /// True when the screen point lies inside the rectangle.
    [[nodiscard]] bool ContainsScreenPoint(const Vector2& point) const;

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    [[nodiscard]] Vector2 AnchorReference() const;

    Vector2 sizeDelta_ = Vector2(100, 100);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
};

} // namespace Engine
