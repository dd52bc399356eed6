#pragma once

#include "allies/combat/Faction.h"
#include "allies/combat/ICanAttackCheсker.h"
#include "engine/core/Component.h"

namespace QuestEngine {

/// Allows a target whose faction is not a friend of `_myFacttion`, or is also its enemy. A target
/// without a faction owner gets the answer authored in `_value` (the one it had when created), never
/// the answer about the previous target.
class FactionChecker : public Engine::Component, public ICanAttackCheсker {
public:
    bool CanAttack(Engine::Entity* target) override;
    [[nodiscard]] bool Value() override { return _value; }

    Engine::Ref<Faction> _myFacttion;
    bool _value = false; ///< the answer about the last target

    static void Describe(Engine::TypeBuilder<FactionChecker>& t);

protected:
    void Awake() override { authoredValue_ = _value; }

private:
    bool authoredValue_ = false;
};

} // namespace QuestEngine
