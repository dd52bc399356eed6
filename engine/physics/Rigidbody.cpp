/*
 * Holds a body's settings, velocities and queued input, and enters it into the physics world while
 * enabled. Forces either change the velocity at once or add up in pending fields for the next
 * fixed step. The pose is not stored here but read from the entity's transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

// Covers a body still known to the world when destroyed; after a normal OnDisable there should be
// nothing left to do.
Rigidbody::~Rigidbody() {
    if (proxy_)
        if (Runtime* runtime = Runtime::TryCurrent())
            if (auto* world = runtime->FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    Runtime::Current().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (auto* world = runtime->FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps a mass of zero or less out of the divisions by mass_ below.
    mass_ = std::max(mass, 1e-4f);
}

// Reads the transform, so a target given to MovePosition does not show here until a step has
// applied it.
Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Input to a kinematic body is dropped, not saved for when it becomes dynamic.
    if (isKinematic_) return;
    switch (mode) {
    case ForceMode::Force:
        pendingForce_ += force;
        break;
    case ForceMode::Acceleration:
        // Stored as a force, so the mass is multiplied in: 3 m/s² on 2 kg queues 6 newtons. The
        // mass used is the one at the time of the call.
        pendingForce_ += force * mass_;
        break;
    case ForceMode::Impulse:
        // Visible through velocity() immediately: 10 newton-seconds on 4 kg adds 2.5 m/s.
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    // Torque modes scale by mass alone, not by the inertia tensor: close enough for the pushes the game
    // makes, and independent of the collider layout.
    switch (mode) {
    case ForceMode::Force:
        pendingTorque_ += torque;
        break;
    case ForceMode::Acceleration:
        pendingTorque_ += torque * mass_;
        break;
    case ForceMode::Impulse:
        angularVelocity_ += torque / mass_;
        break;
    case ForceMode::VelocityChange:
        angularVelocity_ += torque;
        break;
    }
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Base<Component>();
    t.Field("mass", &Rigidbody::mass_);
    t.Field("drag", &Rigidbody::drag_);
    t.Field("angularDrag", &Rigidbody::angularDrag_);
    t.Field("useGravity", &Rigidbody::useGravity_);
    t.Field("isKinematic", &Rigidbody::isKinematic_);
    t.Property("isKinematic", &Rigidbody::SetIsKinematic);
    t.Property("useGravity", &Rigidbody::SetUseGravity);
}

} // namespace Engine
