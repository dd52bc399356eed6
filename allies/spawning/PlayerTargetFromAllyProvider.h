#pragma once

#include "allies/spawning/ITargetFromAllyProvider.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// The player's side of the ally-attack hook: the player picks its own targets, so hits are ignored.
class PlayerTargetFromAllyProvider : public Engine::Component, public ITargetFromAllyProvider {
public:
    /// Ignores the hit.
    void OnAttack(DamageSystem::DamageValues) override {}

    static void Describe(Engine::TypeBuilder<PlayerTargetFromAllyProvider>& t) {
        t.Base<Engine::Component>();
        t.Operation<DamageSystem::DamageValues>("OnAttack", &PlayerTargetFromAllyProvider::OnAttack);
    }
};

} // namespace QuestEngine
