#pragma once

#include "allies/roster/IAlly.h"
#include "damage/DamageValues.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/packages/NpcAgent.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace QuestEngine {

/// Makes an NPC agent an ally: tames it toward a leader (the player, or a child's parent), titles its
/// health bar, and lets a partner join the player's fights and return to its leader afterwards.
///
/// Wild from creation until `Tame` completes; there is no way back. A tame request that comes before
/// the agent has initialised runs when it has.
class AllyAgent : public Engine::Component, public IAlly {
public:
    static constexpr const char* PlayerTag = "Player";

    /// The entity's transform.
    [[nodiscard]] Engine::Transform* transform() override { return &Component::transform(); }
    /// Turns the agent into a companion of `target` (missing: nothing): warped onto the mesh where it
    /// stands, cautious, untagged, detecting nothing by itself, tamed toward and following `target`.
    void Tame(Engine::Transform* target) override;
    [[nodiscard]] bool IsTamed() override { return _isTamed; }
    /// Health bar name `allyName`, title "Partner" in bold green or "Child" in bold magenta; shows the
    /// agent's UI.
    void SetName(const std::string& allyName, bool isChild) override;
    using Engine::Component::SetName; // the entity-name setter stays reachable

    /// A hit somewhere in the world. A partner takes on whoever fights the player (the player's target,
    /// or the player's attacker); a hit between others sends a partner without a target back to its
    /// leader, and so does the player's killing blow (a dead opponent is not taken on). Wild animals,
    /// hits by dead agents and hits without a damager or a target change nothing.
    void OnAttack(DamageSystem::DamageValues damageValues);
    /// An NPC died: when it was this agent's target, the fight ends and a partner is a companion again.
    void OnNPCDeath(Engine::Entity* target);
    void OnNPCDeath(Engine::Transform* target);

    static void Describe(Engine::TypeBuilder<AllyAgent>& t);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::NpcAgent> _ai; // on the same entity, taken when created
    bool _isTamed = false;
};

} // namespace QuestEngine
