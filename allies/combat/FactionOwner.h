#pragma once

#include "allies/combat/Faction.h"
#include "allies/combat/IFactionOwner.h"
#include "engine/core/Component.h"

namespace QuestEngine {

/// Gives its entity an authored faction, for the faction checks of attackers.
class FactionOwner : public Engine::Component, public IFactionOwner {
public:
    [[nodiscard]] Faction* CurrentFaction() const override { return _faction.get(); }
    /// Changes the faction (a tamed animal joins the player's side).
    void SetCurrentFaction(Faction* faction) { _faction = faction; }

    Engine::Ref<Faction> _faction;

    static void Describe(Engine::TypeBuilder<FactionOwner>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, _faction);
        t.Property("CurrentFaction", &FactionOwner::SetCurrentFaction);
    }
};

} // namespace QuestEngine
