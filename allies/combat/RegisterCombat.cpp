/*
 * Enters the combat components and assets into the given type registry, each under a string name,
 * and keeps no state of its own. What a type exposes under that name, its fields and callable
 * operations, comes from its `Describe`. A new combat type needs its include and one line here.
 */
#include "allies/combat/RegisterCombat.h"

#include "allies/combat/AgentDamagable.h"
#include "allies/combat/AgentFationChecker.h"
#include "allies/combat/CanAttackResolver.h"
#include "allies/combat/CustomDelayDespawnProvider.h"
#include "allies/combat/Faction.h"
#include "allies/combat/FactionChecker.h"
#include "allies/combat/FactionOwner.h"
#include "allies/combat/FieldOfView.h"
#include "allies/combat/MeleeAttack.h"
#include "allies/combat/NPCType.h"
#include "allies/combat/NearTargetSelectionStrategy.h"
#include "allies/combat/OnDeathNPCEvents.h"
#include "allies/combat/OutlineTargetSelector.h"
#include "allies/combat/SelectionStrategy.h"
#include "allies/combat/TargetOutlineSelector.h"
#include "allies/combat/TargetSelector.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterCombat(Engine::TypeRegistry& registry) {
    // The string is the key the type is registered under and follows the class spelling exactly,
    // as in `AgentFationChecker`. Renaming a class does not change its key, and changing the key
    // affects whatever looks the type up by it.
    registry.Register<Faction>("QuestEngine.Faction");
    registry.Register<FactionOwner>("QuestEngine.FactionOwner");
    registry.Register<FactionChecker>("QuestEngine.FactionChecker");
    registry.Register<AgentFationChecker>("QuestEngine.AgentFationChecker");
    registry.Register<CanAttackResolver>("QuestEngine.CanAttackResolver");
    registry.Register<AgentDamagable>("QuestEngine.AgentDamagable");
    registry.Register<MeleeAttack>("QuestEngine.MeleeAttack");
    // Abstract, since `Target` is pure virtual; its description holds the fields and operations
    // that `NearTargetSelectionStrategy` names as its base.
    registry.Register<SelectionStrategy>("QuestEngine.SelectionStrategy");
    registry.Register<NearTargetSelectionStrategy>("QuestEngine.NearTargetSelectionStrategy");
    registry.Register<TargetSelector>("QuestEngine.TargetSelector");
    registry.Register<FieldOfView>("QuestEngine.FieldOfView");
    registry.Register<OutlineTargetSelector>("QuestEngine.OutlineTargetSelector");
    registry.Register<TargetOutlineSelector>("QuestEngine.TargetOutlineSelector");
    registry.Register<OnDeathNPCEvents>("QuestEngine.OnDeathNPCEvents");
    registry.Register<NPCType>("QuestEngine.NPCType");
    registry.Register<CustomDelayDespawnProvider>("QuestEngine.CustomDelayDespawnProvider");
}

} // namespace QuestEngine
