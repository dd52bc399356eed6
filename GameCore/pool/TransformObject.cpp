/*
 * Implements the accessors that need more than a one-line forward to the entity's transform. All
 * of them reach it through `transform()`, which refills its cache when the stored reference is
 * empty, so they also work before `Awake` has run. Single-axis writes read the vector, change one
 * component and write it back.
 */
#include "GameCore/pool/TransformObject.h"

namespace GameCore {

Engine::Transform& TransformObject::transform() const {
    if (Engine::Transform* cached = _transform.get()) return *cached;
    CacheTransform();
    // The qualified call asks the component itself; an unqualified one would re-enter this method.
    return Component::transform();
}

float TransformObject::x() const {
    return position().x;
}

// `position()` returns a copy, so changing its x alone would have no effect until it is written
// back: (1, 2, 3) with value 9 becomes (9, 2, 3).
void TransformObject::SetX(float value) {
    Engine::Vector3 p = position();
    p.x = value;
    SetPosition(p);
}

float TransformObject::y() const {
    return position().y;
}

void TransformObject::SetY(float value) {
    Engine::Vector3 p = position();
    p.y = value;
    SetPosition(p);
}

float TransformObject::z() const {
    return position().z;
}

void TransformObject::SetZ(float value) {
    Engine::Vector3 p = position();
    p.z = value;
    SetPosition(p);
}

// The local variants are not virtual, so on a UI object they still address the local position and
// not the anchored one.
void TransformObject::SetXLocal(float value) {
    Engine::Vector3 p = localPosition();
    p.x = value;
    SetLocalPosition(p);
}

void TransformObject::SetYLocal(float value) {
    Engine::Vector3 p = localPosition();
    p.y = value;
    SetLocalPosition(p);
}

void TransformObject::SetZLocal(float value) {
    Engine::Vector3 p = localPosition();
    p.z = value;
    SetLocalPosition(p);
}

// The rotation is built from the fixed world up axis and replaces the current one, so any earlier
// turn about that axis is lost.
void TransformObject::SetUp(const Engine::Vector3& value) {
    SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::up(), value));
}

void TransformObject::SetRight(const Engine::Vector3& value) {
    SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::right(), value));
}

void TransformObject::Apply(const Engine::Transform* other, bool applyPosition, bool applyRotation,
                            bool applyScale) {
    if (!other) return;
    if (applyPosition) SetPosition(other->position());
    if (applyRotation) SetRotation(other->rotation());
    // Scale is copied in local terms, so two objects under differently scaled parents can still
    // differ in world size afterwards.
    if (applyScale) SetLocalScale(other->localScale());
}

void TransformObject::Reset() {
    SetLocalPosition(Engine::Vector3::zero());
    // This is the world rotation: under a parent turned 90 degrees about y, the local rotation
    // becomes −90 degrees about y, not identity.
    SetRotation(Engine::Quaternion::identity());
    SetLocalScale(Engine::Vector3::one());
}

void TransformObject::Describe(Engine::TypeBuilder<TransformObject>& t) {
    t.Base<Engine::Component>();
    t.Property("position", &TransformObject::SetPosition);
    t.Property("localPosition", &TransformObject::SetLocalPosition);
    t.Property("rotation", &TransformObject::SetRotation);
    t.Property("localRotation", &TransformObject::SetLocalRotation);
    t.Property("localScale", &TransformObject::SetLocalScale);
    // Calls through a pointer to a virtual member still dispatch, so for a `RectTransformObject`
    // these three setters reach its overrides and write the anchored position.
    t.Property("x", &TransformObject::SetX);
    t.Property("y", &TransformObject::SetY);
    t.Property("z", &TransformObject::SetZ);
    t.Property("xLocal", &TransformObject::SetXLocal);
    t.Property("yLocal", &TransformObject::SetYLocal);
    t.Property("zLocal", &TransformObject::SetZLocal);
    t.Property("UniformLocalScale", &TransformObject::SetUniformLocalScale);
    t.Property("up", &TransformObject::SetUp);
    t.Property("right", &TransformObject::SetRight);
    t.Property("forward", &TransformObject::SetForward);
    t.Operation("SetParent", &TransformObject::SetParent);
    t.Operation("Reset", &TransformObject::Reset);
}

} // namespace GameCore
