#include "damage/DamageTypes.h"

#include "damage/GameEventDamageValues.h"
#include "engine/reflect/TypeRegistry.h"

namespace DamageSystem {

std::string PayloadText(const DamageValues& damage) {
    auto name = [](const Engine::Ref<Engine::Entity>& entity) {
        return entity ? entity->name() : std::string("nobody");
    };
    return std::to_string(damage.Amount) + " from " + name(damage.Damager) + " to " + name(damage.Target);
}

void RegisterDamageTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.Register<DamageValues>("DamageSystem.DamageValues");
    registry.Register<GameEventDamageValues>("DamageSystem.GameEventDamageValues");
    registry.Register<GameEventListenerDamageValues>("DamageSystem.GameEventListenerDamageValues");
}

} // namespace DamageSystem
