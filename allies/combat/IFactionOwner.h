#pragma once

namespace QuestEngine {

class Faction;

/// Whatever belongs to a faction (the player, allies, wild animals).
class IFactionOwner {
public:
    virtual ~IFactionOwner() = default;
    /// The faction now; may be none.
    [[nodiscard]] virtual Faction* CurrentFaction() const = 0;
};

} // namespace QuestEngine
