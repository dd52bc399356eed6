/*
 * Moves a character by writing its transform straight from a stored direction, with no physics
 * body driving it. Move and Stop only record what is wanted; Update then steps along it, turns,
 * probes for ground and either stands the character there or lets it fall. The walking speed is a
 * copy of one entry of the speed list, so code that changes the list or the index must refresh it
 * before Update reads it.
 */
#include "engine/packages/AnimalController.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/TerrainGroup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {
// Exact comparison without tolerance: the smallest change of direction or rotation counts as
// different, and a NaN never matches.
bool SameBits(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// A loaded index may lie outside the list: it is kept as loaded (SetSpeeds clamps it to a new list)
// and reads as the nearest index.
float WalkSpeedOf(const std::vector<float>& speeds, int index) {
    // An empty list gives 0 here, before the clamp below would get an upper bound of -1.
    if (speeds.empty()) return 0;
    return speeds[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(speeds.size()) - 1))];
}
} // namespace

void AnimalController::Move(const Vector3& direction, bool sprint) {
    Vector3 flat(direction.x, 0, direction.z);
    // Shortens but never lengthens: (1, 0, 1) is scaled down to length 1, so diagonals are no
    // faster, while a half-pushed (0.5, 0, 0) stays and moves at half speed.
    direction_ = Vector3::ClampMagnitude(flat, 1);
    sprint_ = sprint;
}

void AnimalController::Stop() {
    direction_ = Vector3::zero();
    sprint_ = false;
    // Cleared at once so that velocity() does not report the old move until the next Update.
    // fallSpeed_ is kept, so a character stopped in the air goes on falling.
    velocity_ = Vector3::zero();
}

void AnimalController::SetSpeedIndex(int index) {
    // With three speeds, index 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound
    // at 0 for an empty list, since clamp needs its bounds in order.
    speedIndex_ = std::clamp(index, 0, std::max(0, static_cast<int>(speeds_.size()) - 1));
    RefreshWalkSpeed();
}

void AnimalController::SetSpeeds(std::vector<float> speeds) {
    if (speeds.empty()) {
        Log::Error("AnimalController.SetSpeeds: at least one speed is needed; the speeds are kept.", this);
        return;
    }
    speeds_ = std::move(speeds);
    // Applies the old index again to clamp it to the new list and refresh walkSpeed_: index 2
    // becomes 1 when the new list has two speeds.
    SetSpeedIndex(speedIndex_);
}

void AnimalController::RefreshWalkSpeed() {
    walkSpeed_ = WalkSpeedOf(speeds_, speedIndex_);
}

void AnimalController::OnValidate() {
    RefreshWalkSpeed();
}

void AnimalController::Awake() {
    RefreshWalkSpeed();
}

float AnimalController::currentSpeed() const {
    // Read from the list: a clone not yet awake has the copied list but not the kept speed.
    return sprint_ ? sprintSpeed_ : WalkSpeedOf(speeds_, speedIndex_);
}

void AnimalController::Update() {
    const float dt = Time::deltaTime();
    // Also guards the division by dt at the end; a frame without time keeps the last velocity.
    if (dt <= 0) return;
    Transform& self = transform();
    const Vector3 start = self.position();
    Vector3 next = start + direction_ * ((sprint_ ? sprintSpeed_ : walkSpeed_) * dt);
    // A direction near zero has no heading to look along, so the rotation is left alone.
    if (direction_.sqrMagnitude() > 1e-8f) TurnTowardsDirection(self, dt);

    float groundY = 0;
    // Lands when this frame's fall would reach the ground. With 0.3 m to go and dt 0.02, a fall
    // speed of 20 covers 0.4 m and lands, while a speed of 5 covers 0.1 m and keeps falling. Feet
    // already below the ground are lifted onto it.
    if (FindGround(next, groundY) && next.y - fallSpeed_ * dt <= groundY) {
        next.y = groundY;
        fallSpeed_ = 0;
        grounded_ = true;
    } else {
        // Gravity points down, so its y is negative and subtracting it raises the downward speed.
        fallSpeed_ -= Physics::gravity().y * dt;
        next.y -= fallSpeed_ * dt;
        grounded_ = false;
    }
    self.SetPosition(next);
    velocity_ = (next - start) / dt;
}

void AnimalController::TurnTowardsDirection(Transform& self, float dt) {
    const Quaternion current = self.rotation();
    // Once facing the direction, the rotation stays as it is until the direction or the rotation
    // changes: turning towards it again would give back the same rotation.
    if (SameBits(direction_, facedDirection_) && SameBits(current, facedRotation_)) return;
    const Quaternion target = Quaternion::LookRotation(direction_);
    const Quaternion next = Quaternion::RotateTowards(current, target, turnSpeed_ * dt);
    self.SetRotation(next);
    if (SameBits(next, target)) {
        facedDirection_ = direction_;
        // Read back from the transform because the early return compares with what rotation()
        // reports.
        facedRotation_ = self.rotation();
    } else {
        // Zero can't match a later direction, as Update calls this only for directions clearly
        // longer than zero.
        facedDirection_ = Vector3::zero();
    }
}

bool AnimalController::FindGround(const Vector3& position, float& groundY) const {
    const Vector3 origin = position + Vector3::up() * probeHeight_;
    // The ray starts above the feet, so the defaults 1 and 2 give a 3 m ray covering ground from 1
    // m above to 2 m below.
    const float reach = probeHeight_ + maxDrop_;
    // The nearest hit is the highest ground; the character's own colliders are not ground.
    RaycastHit hit;
    bool found = Runtime::Current().System<PhysicsWorld>().Raycast(
        Ray(origin, Vector3::down()), hit, reach, groundMask_, QueryTriggerInteraction::Ignore, &transform());
    if (found) groundY = hit.point.y;
    RaycastHit terrainHit;
    if (groundGroup_ >= 0 &&
        TerrainKit::Raycast(groundGroup_, Ray(origin, Vector3::down()), terrainHit, reach)) {
        // The higher surface wins: a collider at 1.2 over terrain at 1.0 leaves groundY at 1.2.
        // Without a collider hit, the terrain height is taken as it is.
        if (!found || terrainHit.point.y > groundY) groundY = terrainHit.point.y;
        found = true;
    }
    return found;
}

void AnimalController::Describe(TypeBuilder<AnimalController>& t) {
    t.Base<Component>();
    t.Field("speeds", &AnimalController::speeds_);
    t.Field("speedIndex", &AnimalController::speedIndex_);
    t.Field("sprintSpeed", &AnimalController::sprintSpeed_);
    t.Field("turnSpeed", &AnimalController::turnSpeed_);
    t.Field("probeHeight", &AnimalController::probeHeight_);
    t.Field("maxDrop", &AnimalController::maxDrop_);
    t.Field("groundMask", &AnimalController::groundMask_);
    t.Field("groundGroup", &AnimalController::groundGroup_);
    t.Operation("Stop", &AnimalController::Stop);
    // Goes through the setter, so the index is clamped and walkSpeed_ refreshed. The fields above
    // bypass it and depend on OnValidate or Awake for that.
    t.Property("SpeedIndex", &AnimalController::SetSpeedIndex);
}

} // namespace Engine
