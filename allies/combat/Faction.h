#pragma once

#include "engine/core/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace QuestEngine {

/// A side animals take in fights, identified by the asset itself. Whom it spares is decided by its
/// lists: a faction that is not a friend may be attacked, and so may one listed as both.
class Faction : public Engine::Asset {
public:
    /// Whether `otherFaction` is among `_friends`; false for no faction.
    [[nodiscard]] bool IsFriend(const Faction* otherFaction) const;
    /// Whether `otherFaction` is among `_emenies`; false for no faction.
    [[nodiscard]] bool IsEnemy(const Faction* otherFaction) const;

    std::vector<Engine::Ref<Faction>> _friends;
    std::vector<Engine::Ref<Faction>> _emenies;

    static void Describe(Engine::TypeBuilder<Faction>& t);
};

} // namespace QuestEngine
