#pragma once

#include "engine/core/Entity.h"
#include "engine/object/Ref.h"

namespace Engine {

/// One hit as the host's packages see it: how much, who deals it and who receives it. The game's own
/// damage record converts to and from this at its adapter, so host code never includes game headers.
struct DamageInfo {
    int amount = 0;      ///< health points taken
    Ref<Entity> damager; ///< the attacker; may be empty
    Ref<Entity> target;  ///< the one hit
};

/// Implemented by host components that take damage (the NPC agent). The game connects its damage
/// interface to it with a small adapter component that forwards each hit to the receiver on its entity.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    /// Takes one hit; amounts <= 0 do nothing.
    virtual void ReceiveDamage(const DamageInfo& damage) = 0;
};

} // namespace Engine
