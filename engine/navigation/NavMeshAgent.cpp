/*
 * Walks an entity along a planned path. SetDestination plans at once, or queues a request when the
 * frame's budget is spent, and Update then uses up the corners. While the agent is on the mesh,
 * position_ is authoritative and the transform is overwritten from it. Code that changes path_ or
 * nextCorner_ must call TakeNextCorner afterwards, or the cached corner and length go stale.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/internal/NavigationWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

void NavMeshAgent::OnEnable() {
    Runtime::Current().System<NavigationWorld>().AddAgent(*this);
    Place();
}

void NavMeshAgent::OnDisable() {
    // Either the runtime or its navigation world may be absent here, so both are looked up and
    // tested.
    if (Runtime* runtime = Runtime::TryCurrent())
        if (auto* world = runtime->FindSystem<NavigationWorld>()) world->RemoveAgent(*this);
    onNavMesh_ = false;
    ResetPath();
}

// The path is dropped even when the snap fails, since it started from the old position. On failure
// the entity stays where it is.
void NavMeshAgent::Place() {
    Vector3 onMesh;
    onNavMesh_ = Runtime::Current().System<NavigationWorld>().Snap(transform().position(), areaMask_, onMesh);
    ResetPath();
    if (!onNavMesh_) return;
    position_ = onMesh;
    transform().SetPosition(position_);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Stored before any check, so a request already waiting picks up the newest target, and a
    // refused call still changes destination().
    destination_ = target;
    if (!onNavMesh_) {
        Log::Error(
            "NavMeshAgent on '" + entity().name() +
                "': SetDestination needs an active agent placed on the navigation mesh; move the entity "
                "onto walkable ground or call Warp first.",
            this);
        return false;
    }
    NavigationWorld& world = Runtime::Current().System<NavigationWorld>();
    if (pathPending_) return true; // the waiting request plans to the new destination
    if (!world.TakePathBudget()) {
        pathPending_ = true;
        // ResetPath does not touch the world's queue, so a fresh ticket sets this request apart
        // from dropped ones.
        world.QueuePath(*this, ++pathTicket_);
        return true;
    }
    return PlanPath(world, false);
}

bool NavMeshAgent::PlanPath(NavigationWorld& world, bool queued) {
    pathPending_ = false;
    NavMeshHit hit;
    NavMeshPath path;
    if (!world.SamplePosition(destination_, hit, std::numeric_limits<float>::infinity(), areaMask_) ||
        !world.CalculatePath(position_, hit.position, areaMask_, path)) {
        // An immediate caller learns of the failure from the return value; a queued request has no
        // caller left to tell, so it is logged.
        if (queued)
            Log::Warning("NavMeshAgent on '" + entity().name() + "': no path to " + destination_.ToString() +
                             "; the agent stays where it is.",
                         this);
        DropPath();
        pathEnd_ = position_;
        return false;
    }
    // From here destination() is the point on the mesh, which may differ from the target passed
    // in.
    destination_ = hit.position;
    path_ = std::move(path);
    pathEnd_ = path_.corners().back();
    nextCorner_ = 1; // the first corner is where the agent stands
    TakeNextCorner();
    return true;
}

void NavMeshAgent::ResetPath() {
    pathPending_ = false;
    DropPath();
}

// Leaves pathPending_ alone, unlike ResetPath, so arriving on the old path does not cancel a
// queued request.
void NavMeshAgent::DropPath() {
    path_.ClearCorners();
    nextCorner_ = 0;
    TakeNextCorner();
    velocity_ = Vector3::zero();
}

// With corners at 0, 3, 7 and 12 m on a straight line and nextCorner_ 1, corner_ is the one at 3 m
// and lengthAfterCorner_ is 4 + 5 = 9. When no corner is left, corner_ keeps its old value, so
// check nextCorner_ before reading it.
void NavMeshAgent::TakeNextCorner() {
    const auto& corners = path_.corners();
    lengthAfterCorner_ = 0;
    if (nextCorner_ >= corners.size()) return;
    corner_ = corners[nextCorner_];
    for (size_t i = nextCorner_ + 1; i < corners.size(); ++i)
        lengthAfterCorner_ += Vector3::Distance(corners[i - 1], corners[i]);
}

bool NavMeshAgent::SurelyLongerThan(float length) const {
    // The kept length is summed in another order than remainingDistance sums, so it may differ from
    // that in the last bits: only a clear margin counts.
    const float estimate = Vector3::Distance(position_, corner_) + lengthAfterCorner_;
    // For an estimate of 10 m the margin is 0.011, so this holds only for lengths below about
    // 9.989. A false result just sends Update to the exact sum.
    return estimate > length + 1e-3f * (estimate + 1);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    Vector3 onMesh;
    if (!Runtime::Current().System<NavigationWorld>().Snap(position, areaMask_, onMesh)) return false;
    ResetPath();
    // A disabled agent can be warped but does not count as on the mesh; OnEnable places it later
    // from its transform.
    onNavMesh_ = isActiveAndEnabled();
    position_ = onMesh;
    transform().SetPosition(onMesh);
    return true;
}

float NavMeshAgent::remainingDistance() const {
    const auto& corners = path_.corners();
    if (nextCorner_ >= corners.size()) return 0;
    float total = Vector3::Distance(position_, corners[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < corners.size(); ++i)
        total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

void NavMeshAgent::Update() {
    if (!onNavMesh_) return;
    const float dt = Time::deltaTime();
    const auto& corners = path_.corners();
    if (!isStopped_ && nextCorner_ < corners.size() && dt > 0) {
        // Never closer than the stopping distance to the destination.
        float step = speed_ * dt;
        // At speed 3.5 and dt 0.02 the step is 0.07; with 1.05 m left and a stopping distance of 1
        // it is cut to 0.05.
        if (!SurelyLongerThan(step + stoppingDistance_))
            step = std::min(step, std::max(remainingDistance() - stoppingDistance_, 0.0f));
        Vector3 position = position_;
        // Distance left over at a corner carries into the next segment: a 0.5 m step with the
        // corner 0.2 m away goes 0.3 m beyond it.
        while (step > 0 && nextCorner_ < corners.size()) {
            const float toCorner = Vector3::Distance(position, corner_);
            if (toCorner <= step) {
                position = corner_;
                ++nextCorner_;
                TakeNextCorner();
                step -= toCorner;
            } else {
                position = Vector3::MoveTowards(position, corner_, step);
                step = 0;
            }
        }
        Vector3 onMesh;
        // Only the height is taken from the mesh, so the snap cannot pull the agent sideways off
        // its path.
        if (Runtime::Current().System<NavigationWorld>().Snap(position, areaMask_, onMesh))
            position.y = onMesh.y;
        // Needs the old position_, so it must come before the assignment below.
        velocity_ = (position - position_) / dt;
        Vector3 heading(velocity_.x, 0, velocity_.z);
        // A near-zero heading gives no direction to face, so the rotation is kept.
        if (heading.sqrMagnitude() > 1e-8f)
            transform().SetRotation(Quaternion::RotateTowards(
                transform().rotation(), Quaternion::LookRotation(heading), angularSpeed_ * dt));
        position_ = position;
        // DropPath also zeroes velocity_, so velocity() already reads zero on the arrival frame.
        if (nextCorner_ >= corners.size()) DropPath(); // arrived; a waiting request stays
    } else {
        velocity_ = Vector3::zero();
    }
    transform().SetPosition(position_);
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
    t.Base<Component>();
    t.Field("speed", &NavMeshAgent::speed_);
    t.Field("angularSpeed", &NavMeshAgent::angularSpeed_);
    t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance_);
    t.Field("areaMask", &NavMeshAgent::areaMask_);
    t.Property("speed", &NavMeshAgent::SetSpeed);
    t.Property("isStopped", &NavMeshAgent::SetIsStopped);
    t.Operation("SetDestination", &NavMeshAgent::SetDestination);
    t.Operation("ResetPath", &NavMeshAgent::ResetPath);
}

} // namespace Engine
