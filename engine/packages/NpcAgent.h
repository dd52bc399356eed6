#pragma once

#include "engine/core/Component.h"
#include "engine/events/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/packages/IDamageReceiver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;
class NavMeshAgent;

/// How an NPC behaves when left to itself. The numbers are stored in content.
enum class NpcBehaviour {
    Passive = 0,    ///< wanders its waypoints, never starts a fight, does not hit back
    Cautious = 1,   ///< like passive, but hits back when hurt
    Companion = 2,  ///< follows its follower target and fights what it is told to
    Aggressive = 3, ///< attacks what it detects
    Pet = 4,        ///< follows like a companion and never fights
    Waypoints = 5,  ///< walks the waypoint list it was given (set by SetWaypoints)
};

/// Whether the agent is fighting.
enum class NpcCombatState { NotActive = 0, Active = 1 };

/// The texts and visibility of the bar drawn over an NPC; the fill is health / maximum health.
struct NpcHealthBar {
    std::string name;
    std::string title;
    bool visible = false;

    static void Describe(TypeBuilder<NpcHealthBar>& t);
};

/// An animal that is not the player: it walks waypoint lists, follows a leader once tamed, fights a
/// combat target and takes damage.
///
/// Movement: with a live NavMeshAgent on the mesh the agent walks with it (it sets the agent's speed
/// and destination); otherwise it moves its transform straight towards where it goes, turning at
/// `rotationSpeed`. Priorities each frame: dead does nothing; a combat target is chased and attacked;
/// a follower target (tamed, companion or pet) is followed; otherwise the waypoint list is walked.
///
/// Initialisation happens on the first frame (Start); callbacks added before then run at that moment,
/// later ones at once. Detection of targets for aggressive agents runs as a routine of this component
/// every `detectionInterval` seconds from OnEnable; `StopAllRoutines()` stops it until the next enable.
///
/// Attacks raise `onAttack` with the hit; the agent does not deliver the hit itself: the game's relay
/// hands it to the target's damage interface, so one hit is applied once whoever listens.
class NpcAgent final : public Component, public IDamageReceiver {
public:
    // Behaviour and combat.
    [[nodiscard]] NpcBehaviour behaviour() const { return behaviour_; }
    void SetBehaviour(NpcBehaviour behaviour) { behaviour_ = behaviour; }
    [[nodiscard]] NpcCombatState combatState() const { return combatState_; }
    void SetCombatState(NpcCombatState state) { combatState_ = state; }
    /// Faction number: agents of one faction never pick each other as targets.
    [[nodiscard]] int faction() const { return faction_; }
    void SetFaction(int faction) { faction_ = faction; }
    /// The agent's own tag for targeting, separate from its entity's tag.
    [[nodiscard]] const std::string& agentTag() const { return agentTag_; }
    void SetAgentTag(std::string tag) { agentTag_ = std::move(tag); }
    /// Layers the agent detects targets on by itself (0: none).
    [[nodiscard]] int detectionMask() const { return detectionMask_; }
    void SetDetectionMask(int mask) { detectionMask_ = mask; }

    // Health.
    [[nodiscard]] int health() const { return health_; }
    /// Sets the current health, clamped at 0; a value above the maximum raises the maximum with it.
    void SetHealth(int health);
    [[nodiscard]] int maxHealth() const { return maxHealth_; }
    /// At least 1; the current health is clamped to it.
    void SetMaxHealth(int maxHealth);
    [[nodiscard]] NpcHealthBar& healthBar() { return healthBar_; }
    [[nodiscard]] const NpcHealthBar& healthBar() const { return healthBar_; }
    /// Health over maximum, 0..1, as the bar shows it.
    [[nodiscard]] float healthFraction() const;
    /// Shows or hides the agent's UI (its health bar).
    void ShowUI(bool visible) { healthBar_.visible = visible; }
    void ReceiveDamage(const DamageInfo& damage) override;
    /// Operation form of ReceiveDamage for wiring: `amount` from `damager` (may be null).
    void TakeDamage(int amount, Entity* damager);

    // Attacks.
    /// Damage of attack 0, 1 or 2 (other indices read 0 and are ignored when set).
    [[nodiscard]] int attackDamage(int index) const;
    void SetAttackDamage(int index, int damage);
    /// Sets all three attack damages.
    void SetAttackDamages(int damage);
    [[nodiscard]] bool isAttacking() const { return attacking_; }
    void SetAttacking(bool attacking) { attacking_ = attacking; }
    [[nodiscard]] bool isDead() const { return dead_; }

    // Targets.
    [[nodiscard]] Transform* currentTarget() const { return target_.get(); }
    /// Fights `target` (null clears it): combat state active, chased and attacked within range.
    void SetCombatTarget(Transform* target);
    /// Drops the combat target; combat state not active, not attacking.
    void ClearTarget();
    [[nodiscard]] Transform* followerTarget() const { return follow_.get(); }
    void SetFollowerTarget(Transform* target) { follow_ = target; }
    /// Tames the agent toward `target`: from now on it walks to it and follows it (null: nothing).
    void Tame(Transform* target);
    [[nodiscard]] bool isTamed() const { return tamed_; }
    /// Back to following the follower target after a fight.
    void ResumeFollowing();
    void SwitchToCompanion() { behaviour_ = NpcBehaviour::Companion; }

    // Waypoints.
    /// Walks the points in order from the first, switching the behaviour to Waypoints. A point counts
    /// as reached within `waypointReachDistance` (walking on the navigation mesh: once the agent stands
    /// as near to it as the mesh lets it get, at the end of its path); after the last one `onWayComplete` is
    /// raised once and, unless it gave a new list, the same points are walked back in reverse (a single point
    /// is not: the walk ends there). An empty list stops.
    void SetWaypoints(std::vector<Vector3> points);
    void SetWaypoints(const std::vector<Transform*>& points);
    /// The positions of the holder's direct children, in order.
    void SetWaypointsHolder(Transform* holder);
    [[nodiscard]] const std::vector<Vector3>& waypoints() const { return waypoints_; }
    [[nodiscard]] int currentWaypoint() const { return static_cast<int>(nextWaypoint_); }

    // Initialisation.
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    /// Runs `callback` once the agent is initialised (at once when it already is).
    void AddInitializedCallback(std::function<void()> callback);

    /// The NavMeshAgent on the same entity, if any.
    [[nodiscard]] NavMeshAgent* navAgent() const;

    Delegate<void(NpcAgent&)> onWayComplete;
    Delegate<void(const DamageInfo&)> onAttack;
    Delegate<void(const DamageInfo&)> onDamaged;
    Delegate<void(NpcAgent&)> onDeath;

    static void Describe(TypeBuilder<NpcAgent>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Routine Detect();
    /// Takes the waypoint to walk to from the list.
    void TakeWaypoint();
    void Chase(Transform& target, float dt);
    void Follow(Transform& leader, float dt);
    void WalkWaypoints(float dt);
    /// Moves towards `point` at `speed`; true when within `reach` (horizontal metres).
    bool MoveTowards(const Vector3& point, float speed, float reach, float dt);
    void Halt();
    void Die(const DamageInfo& damage);
    [[nodiscard]] int* AttackDamageSlot(int index);

    // What a frame of walking reads comes first, on as few cache lines as it can: the agents of a crowd
    // are walked one after another and each line is a miss.
    bool dead_ = false;
    bool hasDestination_ = false;
    NpcBehaviour behaviour_ = NpcBehaviour::Passive;
    NpcCombatState combatState_ = NpcCombatState::NotActive;
    float attackCooldown_ = 0;
    float walkSpeed_ = 2; // m/s
    float waypointReachDistance_ = 0.1f;
    Ref<Transform> target_;
    Ref<Transform> follow_;
    // The last navAgent() lookup and the component stamp it was made at (see Entity::componentsVersion).
    mutable NavMeshAgent* nav_ = nullptr;
    mutable uint64_t navVersion_ = 0;
    Vector3 destination_ = Vector3::zero();
    Vector3 waypoint_ = Vector3::zero(); // waypoints_[nextWaypoint_] while that is in the list
    size_t nextWaypoint_ = 0;
    std::vector<Vector3> waypoints_;

    int faction_ = 0;
    std::string agentTag_ = "NPC";
    int detectionMask_ = 0;
    float detectionRadius_ = 10;    // metres
    float detectionInterval_ = 0.5; // seconds
    int maxHealth_ = 100;
    int health_ = 100;
    NpcHealthBar healthBar_;
    int attackDamage1_ = 10;
    int attackDamage2_ = 10;
    int attackDamage3_ = 10;
    float attackRange_ = 2;     // metres
    float attackInterval_ = 1;  // seconds between attacks
    float runSpeed_ = 5;        // m/s
    float rotationSpeed_ = 360; // degrees per second when moving without a NavMeshAgent
    float followDistance_ = 3;  // metres kept from the follower target

    bool initialized_ = false;
    bool tamed_ = false;
    bool attacking_ = false;
    uint64_t waypointsVersion_ = 0; // bumped by every SetWaypoints, so a callback's new list is kept
    int nextAttack_ = 0;
    std::vector<std::function<void()>> initializedCallbacks_;
};

} // namespace Engine
