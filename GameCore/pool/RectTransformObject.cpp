/*
 * Redirects the single-axis accessors of a transform object to the anchored position when the
 * entity has a rect transform. Everything goes through one cached, downcast pointer, and its being
 * null is what selects the fallback. Reads then give the base's world value or zero, axis writes
 * go to the base, and writes of the whole anchored position or size do nothing.
 */
#include "GameCore/pool/RectTransformObject.h"

namespace GameCore {

Engine::RectTransform* RectTransformObject::rectTransform() const {
    if (Engine::RectTransform* cached = _rectTransform.get()) return cached;
    // On a plain transform the cast gives null, and null is also what an empty cache looks like,
    // so there the cast is repeated on each call.
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    _rectTransform = rect;
    return rect;
}

void RectTransformObject::Awake() {
    // The base goes first because it fills the transform cache that `rectTransform()` reads
    // through `transform()`.
    TransformObject::Awake();
    (void)rectTransform();
}

void RectTransformObject::OnEnable() {
    TransformObject::OnEnable();
    (void)rectTransform();
}

Engine::Vector3 RectTransformObject::anchoredPosition() const {
    const Engine::RectTransform* rect = rectTransform();
    return rect ? rect->anchoredPosition3D() : Engine::Vector3::zero();
}

void RectTransformObject::SetAnchoredPosition(const Engine::Vector3& value) {
    if (Engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition3D(value);
}

Engine::Vector2 RectTransformObject::sizeDelta() const {
    const Engine::RectTransform* rect = rectTransform();
    return rect ? rect->sizeDelta() : Engine::Vector2();
}

void RectTransformObject::SetSizeDelta(const Engine::Vector2& value) {
    if (Engine::RectTransform* rect = rectTransform()) rect->SetSizeDelta(value);
}

float RectTransformObject::x() const {
    // The test keeps a missing rect transform from being reported as 0, which `anchoredPosition()`
    // would return; the world coordinate is used instead.
    return rectTransform() ? anchoredPosition().x : TransformObject::x();
}

float RectTransformObject::y() const {
    return rectTransform() ? anchoredPosition().y : TransformObject::y();
}

float RectTransformObject::z() const {
    return rectTransform() ? anchoredPosition().z : TransformObject::z();
}

void RectTransformObject::SetX(float value) {
    SetAxis(0, value);
}

void RectTransformObject::SetY(float value) {
    SetAxis(1, value);
}

void RectTransformObject::SetZ(float value) {
    SetAxis(2, value);
}

// `axis` is 0 for x, 1 for y and 2 for z; it indexes the vector directly, so other values are not
// allowed.
void RectTransformObject::SetAxis(int axis, float value) {
    if (!rectTransform()) {
        // The qualified names bypass virtual dispatch. A plain `SetX` would land in this class's
        // override, which calls `SetAxis` again without end.
        if (axis == 0) TransformObject::SetX(value);
        if (axis == 1) TransformObject::SetY(value);
        if (axis == 2) TransformObject::SetZ(value);
        return;
    }
    // The whole vector is read, changed and written back so the other two components survive: (3,
    // 4, 5) with axis 1 and value 9 becomes (3, 9, 5).
    Engine::Vector3 p = anchoredPosition();
    p[axis] = value;
    SetAnchoredPosition(p);
}

void RectTransformObject::Describe(Engine::TypeBuilder<RectTransformObject>& t) {
    t.Base<TransformObject>();
    t.Property("anchoredPosition", &RectTransformObject::SetAnchoredPosition);
    t.Property("sizeDelta", &RectTransformObject::SetSizeDelta);
}

} // namespace GameCore
