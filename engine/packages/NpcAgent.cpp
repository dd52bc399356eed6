/*
 * Drives a non-player character: Update picks one action per frame, with a combat target coming
 * before following, following before waypoints, and standing still last. Targets come from outside
 * calls, from the Detect routine or from a hit that is answered, and the movement of all three
 * actions goes through MoveTowards, which uses the nav mesh agent when it can. Death ends all
 * this: dead_ stops Update, further damage and detection.
 */
#include "engine/packages/NpcAgent.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Ignores height, so differing pivot heights or a slope do not keep an agent from counting as
// near.
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

void NpcHealthBar::Describe(TypeBuilder<NpcHealthBar>& t) {
    ENGINE_FIELD(t, name);
    ENGINE_FIELD(t, title);
    ENGINE_FIELD(t, visible);
}

// Raises the maximum when needed: 150 on a maximum of 100 makes both 150. It neither kills nor
// revives, since Die runs from ReceiveDamage and dead_ is not touched here.
void NpcAgent::SetHealth(int health) {
    health_ = std::max(0, health);
    maxHealth_ = std::max(maxHealth_, health_);
}

void NpcAgent::SetMaxHealth(int maxHealth) {
    // At least 1, because healthFraction divides by it. Health is then lowered to fit but never
    // raised: 100 health under a new maximum of 80 becomes 80.
    maxHealth_ = std::max(1, maxHealth);
    health_ = std::min(health_, maxHealth_);
}

float NpcAgent::healthFraction() const {
    return static_cast<float>(health_) / static_cast<float>(maxHealth_);
}

void NpcAgent::ReceiveDamage(const DamageInfo& damage) {
    if (dead_ || damage.amount <= 0) return;
    // Overkill stops at 0, so 30 damage on 10 health leaves 0.
    health_ = std::max(0, health_ - damage.amount);
    // Listeners run before the death test, which reads health_ again: one that restores health
    // here keeps the agent alive.
    onDamaged.Invoke(damage);
    if (health_ == 0) {
        Die(damage);
        return;
    }
    // A hurt agent that may fight takes its attacker as target unless it already fights someone.
    const bool hitsBack = behaviour_ != NpcBehaviour::Passive && behaviour_ != NpcBehaviour::Pet &&
                          behaviour_ != NpcBehaviour::Waypoints;
    // The damager may be empty or already destroyed, and an agent that hurt itself must not become
    // its own target.
    if (hitsBack && !target_ && damage.damager && damage.damager.get() != &entity())
        SetCombatTarget(&damage.damager->transform());
}

void NpcAgent::TakeDamage(int amount, Entity* damager) {
    ReceiveDamage(DamageInfo{amount, Ref<Entity>(damager), Ref<Entity>(&entity())});
}

int* NpcAgent::AttackDamageSlot(int index) {
    switch (index) {
    case 0:
        return &attackDamage1_;
    case 1:
        return &attackDamage2_;
    case 2:
        return &attackDamage3_;
    default:
        return nullptr;
    }
}

int NpcAgent::attackDamage(int index) const {
    switch (index) {
    case 0:
        return attackDamage1_;
    case 1:
        return attackDamage2_;
    case 2:
        return attackDamage3_;
    default:
        return 0;
    }
}

void NpcAgent::SetAttackDamage(int index, int damage) {
    if (int* slot = AttackDamageSlot(index)) *slot = damage;
}

void NpcAgent::SetAttackDamages(int damage) {
    attackDamage1_ = attackDamage2_ = attackDamage3_ = damage;
}

void NpcAgent::SetCombatTarget(Transform* target) {
    if (!target) {
        ClearTarget();
        return;
    }
    target_ = target;
    combatState_ = NpcCombatState::Active;
}

void NpcAgent::ClearTarget() {
    target_ = nullptr;
    combatState_ = NpcCombatState::NotActive;
    attacking_ = false;
}

void NpcAgent::Tame(Transform* target) {
    // A missing leader changes nothing, so the agent is not left tamed with nobody to follow.
    if (!target) return;
    tamed_ = true;
    follow_ = target;
    ClearTarget();
    // A pet stays a pet, which keeps it out of combat in Update; other behaviours become
    // Companion, so an aggressive agent stops looking for targets.
    if (behaviour_ != NpcBehaviour::Pet) behaviour_ = NpcBehaviour::Companion;
}

void NpcAgent::ResumeFollowing() {
    ClearTarget();
    // Without a living leader the behaviour stays as it was.
    if (follow_ && behaviour_ != NpcBehaviour::Pet) behaviour_ = NpcBehaviour::Companion;
}

void NpcAgent::SetWaypoints(std::vector<Vector3> points) {
    waypoints_ = std::move(points);
    nextWaypoint_ = 0;
    TakeWaypoint();
    // Tells WalkWaypoints, which may be running a completion listener at this moment, that its
    // list was replaced.
    ++waypointsVersion_;
    // Makes the next MoveTowards ask for a new path, even if the first point equals the old
    // destination.
    hasDestination_ = false;
    behaviour_ = NpcBehaviour::Waypoints;
    if (waypoints_.empty()) Halt();
}

void NpcAgent::SetWaypoints(const std::vector<Transform*>& points) {
    std::vector<Vector3> positions;
    for (Transform* point : points) {
        if (point)
            positions.push_back(point->position());
        else
            Log::Warning("NpcAgent.SetWaypoints: a missing point was skipped.", this);
    }
    // Picks the overload that takes positions. The points are copied, so transforms that move
    // later do not shift the way; if none was valid, the agent gets an empty way and halts.
    SetWaypoints(std::move(positions));
}

void NpcAgent::SetWaypointsHolder(Transform* holder) {
    std::vector<Vector3> positions;
    if (holder)
        for (int i = 0; i < holder->childCount(); ++i)
            positions.push_back(holder->GetChild(i).position());
    // A null holder or one without children gives an empty way: the agent still switches to
    // Waypoints, but stands.
    SetWaypoints(std::move(positions));
}

void NpcAgent::AddInitializedCallback(std::function<void()> callback) {
    if (!callback) return;
    if (initialized_)
        callback();
    else
        initializedCallbacks_.push_back(std::move(callback));
}

NavMeshAgent* NpcAgent::navAgent() const {
    // Asked every frame: looked up again only when some entity's components changed.
    if (const uint64_t version = Entity::componentsVersion(); version != navVersion_) {
        nav_ = GetComponent<NavMeshAgent>();
        navVersion_ = version;
    }
    return nav_;
}

void NpcAgent::OnEnable() {
    StartRoutine(Detect());
}

void NpcAgent::Start() {
    // Set before the callbacks run; otherwise one added from inside a callback would be stored in
    // a list that is not run again.
    initialized_ = true;
    // Callbacks may add further callbacks (they run at once now) or tame the agent.
    std::vector<std::function<void()>> callbacks = std::move(initializedCallbacks_);
    initializedCallbacks_.clear();
    for (auto& callback : callbacks)
        callback();
}

void NpcAgent::Update() {
    if (dead_) return;
    const float dt = Time::deltaTime();
    // Runs down without a target too, so an agent that has rested long enough strikes as soon as
    // it is in reach.
    attackCooldown_ = std::max(0.0f, attackCooldown_ - dt);
    if (target_ && behaviour_ != NpcBehaviour::Pet) {
        Chase(*target_, dt);
        return;
    }
    if (combatState_ == NpcCombatState::Active && !target_) ClearTarget(); // the target was destroyed
    const bool follows = behaviour_ == NpcBehaviour::Companion || behaviour_ == NpcBehaviour::Pet;
    if (follows && follow_) {
        Follow(*follow_, dt);
        return;
    }
    // Also reached by a companion or pet whose leader is gone; it falls to the Halt below.
    if (behaviour_ == NpcBehaviour::Waypoints)
        WalkWaypoints(dt);
    else
        Halt();
}

Routine NpcAgent::Detect() {
    while (true) {
        // Waits first, also before the first scan, and ahead of the continue below, which would
        // otherwise loop without ever yielding.
        co_await WaitSeconds(detectionInterval_);
        // A present target is kept even if a nearer one shows up; the search resumes once it is
        // cleared or destroyed.
        if (dead_ || !isActiveAndEnabled() || behaviour_ != NpcBehaviour::Aggressive || target_ ||
            detectionMask_ == 0)
            continue;
        const Vector3 here = transform().position();
        Transform* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (Collider* collider : Physics::OverlapSphere(here, detectionRadius_, detectionMask_)) {
            Entity& other = collider->entity();
            // The agent's own colliders, including those on its children, lie inside the sphere
            // and would be the nearest.
            if (&other == &entity() || other.transform().IsChildOf(transform())) continue;
            // Looks up the parents, so a collider on a limb is judged by the agent it belongs to.
            // Anything without an agent passes and is filtered by the mask alone.
            if (NpcAgent* npc = other.GetComponentInParent<NpcAgent>()) {
                if (npc == this || npc->faction() == faction_ || npc->isDead()) continue;
            }
            const float distance = Vector3::Distance(here, other.transform().position());
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = &other.transform();
            }
        }
        if (nearest) SetCombatTarget(nearest);
    }
}

void NpcAgent::Chase(Transform& target, float dt) {
    // A dead agent's entity may still exist, so the target reference alone does not end the fight.
    if (NpcAgent* other = target.GetComponentInParent<NpcAgent>(); other && other->isDead()) {
        ClearTarget();
        return;
    }
    combatState_ = NpcCombatState::Active;
    const bool inReach = MoveTowards(target.position(), runSpeed_, attackRange_, dt);
    attacking_ = inReach;
    // In reach but cooling down still counts as attacking: attacking_ stays true between blows.
    if (!inReach || attackCooldown_ > 0) return;
    attackCooldown_ = attackInterval_;
    const DamageInfo hit{attackDamage(nextAttack_), Ref<Entity>(&entity()), Ref<Entity>(&target.entity())};
    // Cycles through the three damage values 0, 1, 2, 0. Cooldown and index are advanced before
    // the event, so listeners see the state after this blow.
    nextAttack_ = (nextAttack_ + 1) % 3;
    // The blow is only announced here; taking health from the target is up to the listeners.
    onAttack.Invoke(hit);
}

void NpcAgent::Follow(Transform& leader, float dt) {
    const float distance = HorizontalDistance(transform().position(), leader.position());
    if (distance <= followDistance_) {
        Halt();
        return;
    }
    // Far behind: run to catch up; near: walk.
    const float speed = distance > 2 * followDistance_ ? runSpeed_ : walkSpeed_;
    MoveTowards(leader.position(), speed, followDistance_, dt);
}

void NpcAgent::WalkWaypoints(float dt) {
    if (waypoints_.empty()) {
        Halt();
        return;
    }
    if (!MoveTowards(waypoint_, walkSpeed_, waypointReachDistance_, dt)) return;
    hasDestination_ = false;
    if (++nextWaypoint_ < waypoints_.size()) {
        TakeWaypoint();
        return;
    }
    // A listener may call SetWaypoints, after which reversing the list or moving the index would
    // spoil the new way.
    const uint64_t version = waypointsVersion_;
    onWayComplete.Invoke(*this);
    if (version != waypointsVersion_) return; // a listener gave a new way
    if (waypoints_.size() < 2) {
        // A single point has no way back: the walk is over until new points come.
        waypoints_.clear();
        nextWaypoint_ = 0;
        Halt();
        return;
    }
    std::reverse(waypoints_.begin(), waypoints_.end());
    // The agent stands on the last point, which is now first: A, B, C becomes C, B, A, so index 1
    // sends it to B. It thus walks back and forth, completing the way at both ends.
    nextWaypoint_ = 1;
    TakeWaypoint();
}

void NpcAgent::TakeWaypoint() {
    // Keeps the current point beside the agent's own fields; with an empty list or an index past
    // the end, the old value stays.
    if (nextWaypoint_ < waypoints_.size()) waypoint_ = waypoints_[nextWaypoint_];
}

// Takes one frame's step and returns true once the point counts as reached. On the nav mesh it
// only steers the nav agent, which does the moving; otherwise it moves the transform in a straight
// line.
bool NpcAgent::MoveTowards(const Vector3& point, float speed, float reach, float dt) {
    Transform& self = transform();
    NavMeshAgent* nav = navAgent();
    if (nav && nav->isActiveAndEnabled() && nav->isOnNavMesh()) {
        if (HorizontalDistance(self.position(), point) <= reach) {
            Halt();
            return true;
        }
        nav->SetSpeed(speed);
        nav->SetIsStopped(false);
        // A new path is requested only when the point moved by more than 1 cm, so chasing a target
        // that stands still does not search again each frame.
        if (!hasDestination_ || Vector3::Distance(destination_, point) > 0.01f) {
            if (!nav->SetDestination(point)) {
                Log::Warning("NpcAgent: no path to " + point.ToString() + "; the point counts as reached.",
                             this);
                return true;
            }
            destination_ = point;
            hasDestination_ = true;
        }
        // Arrived where the path ends: at the mesh point nearest the point, which may lie farther than
        // `reach` from it when the point is off the mesh, or at the reachable point nearest it when the
        // mesh does not connect to it (a partial path): either way as near as the agent can get.
        return !nav->pathPending() && !nav->hasPath() &&
               HorizontalDistance(self.position(), nav->pathEndPosition()) <= reach + 0.05f;
    }
    const Vector3 here = self.position();
    const Vector3 next = Vector3::MoveTowards(here, point, speed * dt);
    Vector3 direction = next - here;
    // Turns about the vertical only, so that a higher or lower point does not tilt the body. A
    // step straight up or down leaves no heading and skips the turn.
    direction.y = 0;
    if (direction.sqrMagnitude() > 1e-8f) {
        const Quaternion look = Quaternion::LookRotation(direction);
        self.SetRotation(Quaternion::RotateTowards(self.rotation(), look, rotationSpeed_ * dt));
    }
    self.SetPosition(next);
    // Height counts here, since no mesh holds the agent to a floor: a reach of 0.2 allows 0.5 m of
    // height difference, a reach of 2 allows 2 m.
    return HorizontalDistance(next, point) <= reach && std::fabs(next.y - point.y) <= std::max(reach, 0.5f);
}

void NpcAgent::Halt() {
    // Forgets the destination, so the next MoveTowards requests a path again even for the same
    // point.
    hasDestination_ = false;
    NavMeshAgent* nav = navAgent();
    if (nav && nav->isActiveAndEnabled() && nav->hasPath()) nav->ResetPath();
}

void NpcAgent::Die(const DamageInfo& damage) {
    (void)damage;
    // All state is settled before onDeath, so listeners see a dead agent without target, path or
    // running routines.
    dead_ = true;
    attacking_ = false;
    combatState_ = NpcCombatState::NotActive;
    target_ = nullptr;
    Halt();
    StopAllRoutines();
    onDeath.Invoke(*this);
}

void NpcAgent::Describe(TypeBuilder<NpcAgent>& t) {
    t.Base<Component>();
    t.Field("behaviour", &NpcAgent::behaviour_);
    t.Field("faction", &NpcAgent::faction_);
    t.Field("agentTag", &NpcAgent::agentTag_);
    t.Field("detectionMask", &NpcAgent::detectionMask_);
    t.Field("detectionRadius", &NpcAgent::detectionRadius_);
    t.Field("detectionInterval", &NpcAgent::detectionInterval_);
    t.Field("maxHealth", &NpcAgent::maxHealth_);
    t.Field("health", &NpcAgent::health_);
    t.Field("healthBar", &NpcAgent::healthBar_);
    t.Field("attackDamage1", &NpcAgent::attackDamage1_);
    t.Field("attackDamage2", &NpcAgent::attackDamage2_);
    t.Field("attackDamage3", &NpcAgent::attackDamage3_);
    t.Field("attackRange", &NpcAgent::attackRange_);
    t.Field("attackInterval", &NpcAgent::attackInterval_);
    t.Field("walkSpeed", &NpcAgent::walkSpeed_);
    t.Field("runSpeed", &NpcAgent::runSpeed_);
    t.Field("rotationSpeed", &NpcAgent::rotationSpeed_);
    t.Field("followDistance", &NpcAgent::followDistance_);
    t.Field("waypointReachDistance", &NpcAgent::waypointReachDistance_);
    t.Operation<int, Entity*>("TakeDamage", &NpcAgent::TakeDamage);
    t.Operation("ClearTarget", &NpcAgent::ClearTarget);
    t.Operation("ResumeFollowing", &NpcAgent::ResumeFollowing);
    t.Operation("SwitchToCompanion", &NpcAgent::SwitchToCompanion);
    t.Operation<Transform*>("Tame", &NpcAgent::Tame);
    t.Operation<Transform*>("SetCombatTarget", &NpcAgent::SetCombatTarget);
    t.Operation<Transform*>("SetFollowerTarget", &NpcAgent::SetFollowerTarget);
    t.Operation<Transform*>("SetWaypointsHolder", &NpcAgent::SetWaypointsHolder);
    t.Operation<bool>("ShowUI", &NpcAgent::ShowUI);
    t.Operation<int>("SetAttackDamages", &NpcAgent::SetAttackDamages);
    // Goes through SetHealth, so a value above the maximum raises the maximum as well.
    t.Property("Health", &NpcAgent::SetHealth);
}

} // namespace Engine
