/*
 * Stores only the local pose and derives the world pose on demand by walking the parent links, so
 * nothing is cached and a parent's change shows at once. World setters convert their input into
 * the parent's space, write the local value and call `Touch`, which advances the stamp behind
 * `hierarchyVersion`. Hierarchy calls are handed to the owning entity. The movement methods are
 * built on the setters, so they keep the stamp current as well.
 */
#include "engine/core/Transform.h"

#include "engine/core/Entity.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // The local matrix stands on the right so that it applies first, then each ancestor's up to
    // the root.
    return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    // Goes through the parent's matrix rather than this one's, since the local position is
    // measured in the parent's space.
    localPosition_ = p ? p->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::rotation() const {
    Quaternion world = localRotation_;
    for (const Transform* p = parent(); p; p = p->parent())
        world = p->localRotation_ * world;
    return world;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    // Solves parent * local = world for local. Normalizing keeps rounding errors from building up
    // over repeated turns.
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * rotation : rotation).normalized();
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies the scales axis by axis and ignores rotations: x scales of 2 and 3 give 6 even if the
// child is turned, where the true result would be skewed.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        scale = Vector3(scale.x * p->localScale_.x, scale.y * p->localScale_.y, scale.z * p->localScale_.z);
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    // Only undoes the rotation, so the length is kept; the Vector variants below go through the
    // full matrix and therefore include scale.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    entity().SetParent(parent ? &parent->entity() : nullptr, worldPositionStays);
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent())
        t = t->parent();
    return const_cast<Transform&>(*t);
}

int Transform::childCount() const {
    return static_cast<int>(entity().childCount());
}
Transform& Transform::GetChild(int index) const {
    return entity().childAt(static_cast<size_t>(index)).transform();
}
int Transform::GetSiblingIndex() const {
    return entity().siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    entity().SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // Passes an index far above any realistic sibling count instead of looking up the last one.
    entity().SetSiblingIndex(1 << 30);
}
bool Transform::IsChildOf(const Transform& ancestor) const {
    return entity().IsChildOf(ancestor.entity());
}

Transform* Transform::Find(std::string_view path) const {
    Entity* found = entity().Find(path);
    return found ? &found->transform() : nullptr;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // A Self translation is rotated but not scaled: one unit forward moves one world unit even
    // under a parent scaled by 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    // Swings the offset from the pivot: from (1,0,0), half a turn about y through the origin leads
    // to (-1,0,0). The rotation then takes the same delta, so the side facing the pivot stays the
    // same.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the current rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Describe(TypeBuilder<Transform>& t) {
    t.Base<Component>();
    // Content gives the local pose under these short names.
    t.Field("position", &Transform::localPosition_);
    t.Field("rotation", &Transform::localRotation_);
    t.Field("scale", &Transform::localScale_);
    // Unlike the fields above, which are bound straight to the members, these go through the
    // setters and so advance the stamp.
    t.Property("localPosition", &Transform::SetLocalPosition);
    t.Property("localScale", &Transform::SetLocalScale);
    t.Property("position", &Transform::SetPosition);
    t.Operation<Transform*, bool>("SetParent", &Transform::SetParent);
    t.Operation("SetAsFirstSibling", &Transform::SetAsFirstSibling);
    t.Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}

} // namespace Engine
