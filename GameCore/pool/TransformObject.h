#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

/// A component with its entity's transform cached and convenience accessors over it. The pool
/// classes and many scene components derive from it.
///
/// The `x`, `y`, `z` accessors are virtual so that UI objects can read and write their anchored
/// position instead of the world position.
class TransformObject : public Engine::Component {
public:
    /// The cached transform (fetched on first use when the cache is still empty).
    [[nodiscard]] Engine::Transform& transform() const;

    [[nodiscard]] Engine::Vector3 position() const { return transform().position(); }
    void SetPosition(const Engine::Vector3& value) { transform().SetPosition(value); }
    [[nodiscard]] Engine::Vector3 localPosition() const { return transform().localPosition(); }
    void SetLocalPosition(const Engine::Vector3& value) { transform().SetLocalPosition(value); }
    [[nodiscard]] Engine::Quaternion rotation() const { return transform().rotation(); }
    void SetRotation(const Engine::Quaternion& value) { transform().SetRotation(value); }
    [[nodiscard]] Engine::Quaternion localRotation() const { return transform().localRotation(); }
    void SetLocalRotation(const Engine::Quaternion& value) { transform().SetLocalRotation(value); }
    [[nodiscard]] Engine::Vector3 localScale() const { return transform().localScale(); }
    void SetLocalScale(const Engine::Vector3& value) { transform().SetLocalScale(value); }
    /// The world scale.
    [[nodiscard]] Engine::Vector3 lossyScale() const { return transform().lossyScale(); }

    /// One component of the world position; a write keeps the other two.
    [[nodiscard]] virtual float x() const;
    virtual void SetX(float value);
    [[nodiscard]] virtual float y() const;
    virtual void SetY(float value);
    [[nodiscard]] virtual float z() const;
    virtual void SetZ(float value);

    /// One component of the local position; a write keeps the other two.
    [[nodiscard]] float xLocal() const { return localPosition().x; }
    void SetXLocal(float value);
    [[nodiscard]] float yLocal() const { return localPosition().y; }
    void SetYLocal(float value);
    [[nodiscard]] float zLocal() const { return localPosition().z; }
    void SetZLocal(float value);

    /// Local scale (v, v, v).
    void SetUniformLocalScale(float value) { SetLocalScale({value, value, value}); }

    // World directions; a write turns the transform so that the axis points along the value.
    [[nodiscard]] Engine::Vector3 up() const { return transform().up(); }
    void SetUp(const Engine::Vector3& value);
    [[nodiscard]] Engine::Vector3 right() const { return transform().right(); }
    void SetRight(const Engine::Vector3& value);
    [[nodiscard]] Engine::Vector3 forward() const { return transform().forward(); }
    void SetForward(const Engine::Vector3& value) { transform().SetForward(value); }

    /// Makes this transform a child of `parent` (null: a scene root), keeping its world pose.
    void SetParent(Engine::Transform* parent) { transform().SetParent(parent, true); }
    /// Copies `other`'s world position, world rotation and local scale, each when its flag is set.
    void Apply(const Engine::Transform* other, bool applyPosition, bool applyRotation, bool applyScale);
    /// Turns forward toward `target`, with `worldUp` as the hint for up.
    void LookAt(const Engine::Vector3& target, const Engine::Vector3& worldUp = Engine::Vector3::up()) {
        transform().LookAt(target, worldUp);
    }
    /// Local position zero, world rotation identity, local scale one.
    void Reset();

    static void Describe(Engine::TypeBuilder<TransformObject>& t);

protected:
    // Both fill the cache; derived types that override them call these first.
    void Awake() override { CacheTransform(); }
    void OnEnable() override { CacheTransform(); }

private:
    void CacheTransform() const { _transform = &Component::transform(); }

    mutable Engine::Ref<Engine::Transform> _transform;
};

} // namespace GameCore
