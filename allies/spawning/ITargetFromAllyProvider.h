#pragma once

#include "damage/DamageValues.h"

namespace QuestEngine {

/// Told of every hit an ally takes part in, so that the one who owns it can pick a target from it.
class ITargetFromAllyProvider {
public:
    virtual ~ITargetFromAllyProvider() = default;
    /// One hit dealt or taken by an ally.
    virtual void OnAttack(DamageSystem::DamageValues damageValues) = 0;
};

} // namespace QuestEngine
