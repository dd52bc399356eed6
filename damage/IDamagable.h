#pragma once

#include "damage/DamageValues.h"

namespace DamageSystem {

/// Whatever can be hurt.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    /// Takes one hit.
    virtual void GetDamage(DamageValues damage) = 0;
};

} // namespace DamageSystem
