/*
 * Hands the one shared type registry to the roster, combat, spawning and taming registrations in
 * turn, an order to keep because bases must be registered before the types built on them.
 */
#include "allies/AlliesTypes.h"

#include "allies/combat/RegisterCombat.h"
#include "allies/roster/RegisterRoster.h"
#include "allies/spawning/RegisterAllySpawning.h"
#include "allies/taming/RegisterTaming.h"
#include "engine/reflect/TypeRegistry.h"

namespace QuestEngine {

void RegisterAlliesTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterRoster(registry);
    RegisterCombat(registry);
    RegisterAllySpawning(registry);
    RegisterTaming(registry);
}

} // namespace QuestEngine
