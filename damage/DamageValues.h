#pragma once

#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace DamageSystem {

/// One hit: how much, who deals it and who receives it. Filled by the attacker.
struct DamageValues {
    int Amount = 0;
    Engine::Ref<Engine::Entity> Damager;
    Engine::Ref<Engine::Entity> Target;

    static void Describe(Engine::TypeBuilder<DamageValues>& t) {
        ENGINE_FIELD(t, Amount);
        ENGINE_FIELD(t, Damager);
        ENGINE_FIELD(t, Target);
    }
};

/// The payload's text in debug lines: "12 from <damager> to <target>".
std::string PayloadText(const DamageValues& damage);

} // namespace DamageSystem
