#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Engine {

template <class T>
class TypeBuilder;
struct BodyProxy;

/// How `AddForce`/`AddTorque` apply their vector.
enum class ForceMode {
    Force = 0,          ///< continuous force, newtons: spread over the next fixed step, scaled by mass
    Impulse = 1,        ///< newton-seconds: changes velocity at once by force / mass
    VelocityChange = 2, ///< m/s: changes velocity at once, ignoring mass
    Acceleration = 5,   ///< m/s²: spread over the next fixed step, ignoring mass
};

/// Puts its entity under the physics simulation. The colliders of the entity and of its children that
/// have no nearer body of their own make up its shape.
///
/// A dynamic body owns its entity's pose: after every fixed step the entity is moved to the body. Setting
/// the entity's pose by hand teleports the body at the next step. A kinematic body follows its entity
/// (or `MovePosition`/`MoveRotation`) and pushes dynamic bodies without being pushed.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    /// Kilograms, > 0 (smaller values are raised to 1e-4).
    [[nodiscard]] float mass() const { return mass_; }
    void SetMass(float mass);
    [[nodiscard]] float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

    /// World linear velocity, m/s, as of the last fixed step or the last write.
    [[nodiscard]] const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    /// World angular velocity, radians per second.
    [[nodiscard]] const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity) { angularVelocity_ = velocity; }

    /// The body's pose: the entity's world pose.
    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;

    /// Adds a world-space force in `mode` (ignored by kinematic bodies).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a world-space torque in `mode` (ignored by kinematic bodies).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Moves the body to `position` at the next fixed step (kinematic: sweeping; dynamic: teleporting).
    void MovePosition(const Vector3& position) { pendingPosition_ = position; }
    /// Turns the body to `rotation` at the next fixed step.
    void MoveRotation(const Quaternion& rotation) { pendingRotation_ = rotation.normalized(); }

    static void Describe(TypeBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_ = Vector3::zero();
    Vector3 angularVelocity_ = Vector3::zero();
    Vector3 pendingForce_ = Vector3::zero();  // newtons for the next step
    Vector3 pendingTorque_ = Vector3::zero(); // newton-metres for the next step
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    BodyProxy* proxy_ = nullptr; // owned by the physics world while live
};

} // namespace Engine
