/*
 * Puts the hit payload into the shared registry first, then the event that carries it and the
 * listener that hears it, under full dotted names.
 */
#include "damage/DamageTypes.h"

#include "damage/GameEventDamageValues.h"
#include "engine/reflect/TypeRegistry.h"

namespace DamageSystem {

void RegisterDamageTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.Register<DamageValues>("DamageSystem.DamageValues");
    registry.Register<GameEventDamageValues>("DamageSystem.GameEventDamageValues");
    registry.Register<GameEventListenerDamageValues>("DamageSystem.GameEventListenerDamageValues");
}

} // namespace DamageSystem
