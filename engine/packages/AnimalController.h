#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// Moves an animal character (the player, tamed animals) by a world-space direction, keeping it on
/// the ground.
///
/// `Move` sets the wanted direction until the next `Move` or `Stop`; each frame the entity moves along
/// it (its length clamped to 1 scales the speed) at the speed of the current speed index, or at
/// `sprintSpeed` with the sprint flag, and turns toward it at `turnSpeed`. Ground following: a ray
/// from `probeHeight` above the character straight down finds the ground (physics colliders other
/// than its own, and the terrains of terrain-kit group `groundGroup` when it is >= 0); the character
/// stands on the highest ground found within `probeHeight + maxDrop`, and falls under gravity when
/// there is none. It writes its transform directly (a rigid body on it should be kinematic).
class AnimalController final : public Component {
public:
    /// Sets the wanted direction (world space, y ignored) and whether to sprint.
    void Move(const Vector3& direction, bool sprint);
    /// Drops the wanted direction: the character stands.
    void Stop();
    [[nodiscard]] const Vector3& moveDirection() const { return direction_; }
    [[nodiscard]] bool isSprinting() const { return sprint_; }
    [[nodiscard]] bool isMoving() const { return direction_.sqrMagnitude() > 0; }

    /// Index into `speeds` (clamped to the list).
    [[nodiscard]] int speedIndex() const { return speedIndex_; }
    void SetSpeedIndex(int index);
    /// Metres per second of each speed index (walk, trot, run by default).
    [[nodiscard]] const std::vector<float>& speeds() const { return speeds_; }
    void SetSpeeds(std::vector<float> speeds);
    [[nodiscard]] float sprintSpeed() const { return sprintSpeed_; }
    void SetSprintSpeed(float speed) { sprintSpeed_ = speed; }
    /// The speed a move at full length would have now, m/s.
    [[nodiscard]] float currentSpeed() const;
    [[nodiscard]] int groundGroup() const { return groundGroup_; }
    void SetGroundGroup(int group) { groundGroup_ = group; }

    [[nodiscard]] bool isGrounded() const { return grounded_; }
    /// Velocity of the last frame's move, m/s.
    [[nodiscard]] const Vector3& velocity() const { return velocity_; }

    static void Describe(TypeBuilder<AnimalController>& t);

    /// Takes the walking speed of the loaded speeds and speed index.
    void OnValidate() override;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Takes the walking speed of the speed index, clamped to the speeds.
    void RefreshWalkSpeed();
    void TurnTowardsDirection(Transform& self, float dt);
    /// The height of the ground under `position`, if any is within the probe.
    bool FindGround(const Vector3& position, float& groundY) const;

    // speeds_[speedIndex_], kept beside what Update reads so that a frame does not touch the speeds' own
    // heap block. Refreshed by SetSpeeds and SetSpeedIndex, after a load (OnValidate) and after a
    // clone's fields are copied (Awake).
    float walkSpeed_ = 2.0f;
    int speedIndex_ = 0;
    float sprintSpeed_ = 10;     // m/s
    float turnSpeed_ = 540;      // degrees per second
    float probeHeight_ = 1;      // metres above the feet where the ground ray starts (the highest step)
    float maxDrop_ = 2;          // metres below the feet the ground is still followed
    int groundMask_ = ~(1 << 2); // every layer but "Ignore Raycast"
    int groundGroup_ = -1;       // terrain-kit group, -1: none
    Vector3 direction_ = Vector3::zero();
    bool sprint_ = false;
    bool grounded_ = false;
    float fallSpeed_ = 0; // m/s downwards while airborne
    Vector3 velocity_ = Vector3::zero();
    // The direction last faced fully and the rotation that gave (zero: not facing any).
    Vector3 facedDirection_ = Vector3::zero();
    Quaternion facedRotation_;
    std::vector<float> speeds_ = {2.0f, 4.0f, 7.0f};
};

} // namespace Engine
