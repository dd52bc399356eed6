#pragma once

#include "GameCore/references/IntVariableRuntimeSet.h"
#include "allies/combat/ICanAttackCheсker.h"
#include "engine/core/Component.h"

namespace QuestEngine {

/// Allows a target whose NPC agent's faction number is held by none of the `_friendsFactions`
/// variables. A target without an NPC agent gets the answer authored in `_value` (the one it had when
/// created), never the answer about the previous target.
class AgentFationChecker : public Engine::Component, public ICanAttackCheсker {
public:
    bool CanAttack(Engine::Entity* target) override;
    [[nodiscard]] bool Value() override { return _value; }

    Engine::Ref<GameCore::IntVariableRuntimeSet> _friendsFactions;
    bool _value = true; ///< the answer about the last target

    static void Describe(Engine::TypeBuilder<AgentFationChecker>& t);

protected:
    void Awake() override { authoredValue_ = _value; }

private:
    bool authoredValue_ = true;
};

} // namespace QuestEngine
