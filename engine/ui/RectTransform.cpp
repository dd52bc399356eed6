/*
 * Derives a UI rectangle's size and anchored position on demand from its anchors, pivot and parent
 * rectangle. Nothing is cached: rect() asks the parent's rect() in turn, up to the first parent
 * that is not a RectTransform. The local position is the one stored position, so the anchored
 * getters subtract the anchor reference point and the setters add it back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Entity.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

// With a 200 x 100 parent whose pivot is its centre, area starts at (-100, -50); both anchors at
// (1, 1) then give the reference (100, 50), the parent's top right corner.
Vector2 RectTransform::AnchorReference() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (!parentRect) return Vector2::zero();
    const Rect area = parentRect->rect();
    const Vector2 lo(area.x + area.width * anchorMin_.x, area.y + area.height * anchorMin_.y);
    const Vector2 hi(area.x + area.width * anchorMax_.x, area.y + area.height * anchorMax_.y);
    return Vector2(lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 reference = AnchorReference();
    return Vector2(localPosition().x - reference.x, localPosition().y - reference.y);
}

// Passes the current local z through, so a 2D move keeps the depth.
void RectTransform::SetAnchoredPosition(const Vector2& position) {
    SetAnchoredPosition3D(Vector3(position.x, position.y, localPosition().z));
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 anchored = anchoredPosition();
    return Vector3(anchored.x, anchored.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    const Vector2 reference = AnchorReference();
    SetLocalPosition(Vector3(position.x + reference.x, position.y + reference.y, position.z));
}

// Under a parent 200 wide, anchors from 0 to 1 on x and a sizeDelta.x of -20 give a width of 180;
// with pivot 0.5 the rectangle starts at x = -90.
Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        const Rect area = parentRect->rect();
        size.x += area.width * (anchorMax_.x - anchorMin_.x);
        size.y += area.height * (anchorMax_.y - anchorMin_.y);
    }
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint(Vector3(r.x, r.y, 0));
    corners[1] = TransformPoint(Vector3(r.x, r.y + r.height, 0));
    corners[2] = TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0));
    corners[3] = TransformPoint(Vector3(r.x + r.width, r.y, 0));
}

bool RectTransform::ContainsScreenPoint(const Vector2& point) const {
    // The point takes the pivot's world z, since a screen point has no depth of its own. Testing
    // in local space lets rotation and scale count.
    const Vector3 local = InverseTransformPoint(Vector3(point.x, point.y, position().z));
    const Rect r = rect();
    // Edges are inclusive, so a point on the border shared by two rectangles is inside both.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Base<Transform>();
    // Content gives the anchored position as "position" (inherited), the rest by its own names.
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("pivot", &RectTransform::pivot_);
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Property("anchoredPosition", &RectTransform::SetAnchoredPosition);
    t.Property("sizeDelta", &RectTransform::SetSizeDelta);
}

} // namespace Engine
