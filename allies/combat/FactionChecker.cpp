/*
 * Judges a target by looking up its faction in the friend and enemy lists of the attacker's own
 * faction. The answer is returned and also kept in _value for a later read.
 */
#include "allies/combat/FactionChecker.h"

#include "allies/combat/IFactionOwner.h"
#include "engine/log/Log.h"

namespace QuestEngine {

bool FactionChecker::CanAttack(Engine::Entity* target) {
    IFactionOwner* owner = target ? target->GetComponent<IFactionOwner>() : nullptr;
    if (!owner) return _value = authoredValue_;
    const Faction* mine = _myFacttion.get();
    if (!mine) {
        Engine::Log::Error("FactionChecker on " + name() + ": _myFacttion is not set; the answer stays " +
                               (_value ? "true" : "false") + ". Assign the attacker's faction.",
                           this);
        return _value;
    }
    const Faction* theirs = owner->CurrentFaction();
    // Enemy wins over friend: listed as both gives true, friend only gives false, in neither list
    // gives true. An owner without a faction is in neither list, so it may be attacked.
    _value = mine->IsEnemy(theirs) || !mine->IsFriend(theirs);
    return _value;
}

void FactionChecker::Describe(Engine::TypeBuilder<FactionChecker>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _myFacttion);
    ENGINE_FIELD(t, _value);
    t.Operation<Engine::Entity*>("CanAttack", &FactionChecker::CanAttack);
}

} // namespace QuestEngine
