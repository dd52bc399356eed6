/*
 * Turns a hit into one piece of text, writing "nobody" for a damager or target whose reference is
 * empty.
 */
#include "damage/DamageValues.h"

namespace DamageSystem {

std::string PayloadText(const DamageValues& damage) {
    auto name = [](const Engine::Ref<Engine::Entity>& entity) {
        return entity ? entity->name() : std::string("nobody");
    };
    return std::to_string(damage.Amount) + " from " + name(damage.Damager) + " to " + name(damage.Target);
}

} // namespace DamageSystem
