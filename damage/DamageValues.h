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
        t.Field("Amount", &DamageValues::Amount);
        t.Field("Damager", &DamageValues::Damager);
        t.Field("Target", &DamageValues::Target);
    }
};

/// Whatever can be hurt.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    /// Takes one hit.
    virtual void GetDamage(DamageValues damage) = 0;
};

/// The payload's text in debug lines: "12 from <damager> to <target>".
std::string PayloadText(const DamageValues& damage);

} // namespace DamageSystem
