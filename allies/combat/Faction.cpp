/*
 * Answers friend and enemy questions by searching a faction's two lists for the same asset. The
 * lists are independent and one-sided: A listing B says nothing about how B sees A.
 */
#include "allies/combat/Faction.h"

#include <algorithm>

namespace QuestEngine {

namespace {

bool Lists(const std::vector<Engine::Ref<Faction>>& factions, const Faction* faction) {
    // Without this check a null faction would match an empty slot in the list, whose get() is null
    // as well.
    if (!faction) return false;
    return std::any_of(factions.begin(), factions.end(),
                       [faction](const Engine::Ref<Faction>& listed) { return listed.get() == faction; });
}

} // namespace

bool Faction::IsFriend(const Faction* otherFaction) const {
    return Lists(_friends, otherFaction);
}

bool Faction::IsEnemy(const Faction* otherFaction) const {
    return Lists(_emenies, otherFaction);
}

void Faction::Describe(Engine::TypeBuilder<Faction>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _friends);
    ENGINE_FIELD(t, _emenies);
}

} // namespace QuestEngine
