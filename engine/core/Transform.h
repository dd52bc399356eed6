#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

enum class Space { World, Self };

/// The pose of an entity: local position, rotation and scale relative to the parent entity, and the
/// world pose derived from them. The hierarchy itself belongs to the entities; the transform's
/// parent and children are those of its entity.
class Transform : public Component {
public:
    Transform() = default;

    // World pose.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale, approximated as the engine does for skewed hierarchies.
    [[nodiscard]] Vector3 lossyScale() const;

    // Local pose.
    [[nodiscard]] const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        Touch();
    }
    [[nodiscard]] const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation.normalized();
        Touch();
    }
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    [[nodiscard]] const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        Touch();
    }

    // Directions in world space.
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns so that `forward()` points along `direction` (keeping world up).
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    // Hierarchy (of the entity).
    [[nodiscard]] Transform* parent() const { return parent_; }
    /// See Entity::SetParent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root() const;
    [[nodiscard]] int childCount() const;
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    /// A child by name or by a path "a/b/c".
    [[nodiscard]] Transform* Find(std::string_view path) const;

    // Movement.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    /// Turns so that forward points at `target`, with `worldUp` as the hint for up.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Conversions between local and world space.
    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const {
        return rotation() * direction;
    }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& vector) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;

    /// A stamp that grows whenever the world pose may have changed: the local pose of this transform or
    /// of a parent was set through this API, or the entity moved to another parent. Stamps come from
    /// one counter, so a larger stamp always means a later change. (Content fields written directly,
    /// as loading and cloning do before the entity is live, do not count.)
    [[nodiscard]] uint64_t hierarchyVersion() const {
        uint64_t stamp = version_;
        for (const Transform* p = parent_; p; p = p->parent_)
            stamp = std::max(stamp, p->version_);
        return stamp;
    }

    static void Describe(TypeBuilder<Transform>& t);

private:
    friend class Entity;
    void Touch() { version_ = ++changes_; }

    static inline uint64_t changes_ = 0;
    uint64_t version_ = 0;
    // The parent entity's transform, kept by the entity with its parent link: walks up the hierarchy
    // (world pose, stamps) read transforms only.
    Transform* parent_ = nullptr;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
};

} // namespace Engine
