#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/IResetable.h"
#include "GameCore/variables/IntVariable.h"
#include "allies/roster/AnimalData.h"
#include "engine/core/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace QuestEngine {

/// The roster of partners and children: the level-based limits of both, their counters, and their
/// records, stored as compact JSON arrays of `{"Name": ...}` under "Partners" and "Childs".
///
/// Two counts live side by side and are not kept equal: the record lists (what the spawner respawns;
/// they only grow) and the counter variables `_allyCount` / `_childCount` (what the limits test; a
/// death lowers them). Partner number k + 1 needs the player level in `_unlockAllayLevells[k]`; the
/// table's length is the limit. A counter below zero reads as 0 for the limit.
class AllyInfo : public Engine::Asset, public GameCore::IResetable {
public:
    static constexpr const char* PARTNERS = "Partners";
    static constexpr const char* CHILDS = "Childs";

    /// Whether one more partner may be added now. With `sendEvents`, a refusal raises `_onCantAddAlly`
    /// with the level needed, or `_onAllyCountMeetToLimit` at the limit.
    [[nodiscard]] bool CanGetAlly(bool sendEvents);
    /// The same for children (`_onCantAddChild`, `_onChildCountMeetToLimit`).
    [[nodiscard]] bool CanGetChild(bool sendEnvents);
    /// Records a partner: appends it, increments `_allyCount`, raises `_onAllyAdded`, saves both lists.
    void AddAlly(AnimalData animal);
    /// Records a child the same way on the child fields.
    void AddChild(AnimalData animal);
    /// Lowers the partner counter by one (no lower bound); the record stays.
    void RemoveAllyCount();
    /// Lowers the child counter by one (no lower bound); the record stays.
    void RemoveChildCount();
    /// The recorded partner's name (empty for a record without a name), or a fresh given name past the
    /// records.
    [[nodiscard]] std::string GetPartnerNameByIndex(int index) const;
    /// The same for children.
    [[nodiscard]] std::string GetChildNameByIndex(int index) const;

    /// Replaces both lists with the stored ones. An absent key reads as an empty list; text that is not
    /// a JSON array reads as an empty list (logged; the stored text is kept until the next `Save()`),
    /// and an element that is not an object with a string "Name" as a record without a name.
    void Load();
    /// Writes "Partners", then "Childs", each followed by a save of the store.
    void Save();
    /// Both rosters empty again (not saved; the counters are untouched).
    void ResetDefault() override;

    [[nodiscard]] int AllyCount() const { return static_cast<int>(_partners.size()); }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_childs.size()); }
    [[nodiscard]] int MaxCountAllies() const { return static_cast<int>(_unlockAllayLevells.size()); }
    [[nodiscard]] int MaxCountChilds() const { return static_cast<int>(_unlockChildLevells.size()); }
    [[nodiscard]] const std::vector<AnimalData>& Partners() const { return _partners; }
    [[nodiscard]] const std::vector<AnimalData>& Childs() const { return _childs; }

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    Engine::Ref<GameCore::IntVariable> _allyCount;
    Engine::Ref<GameCore::IntVariable> _childCount;
    std::vector<int> _unlockAllayLevells;
    std::vector<int> _unlockChildLevells;
    GameCore::SceneEventInt _onCantAddAlly;
    GameCore::SceneEventInt _onCantAddChild;
    GameCore::SceneEventVoid _onAllyCountMeetToLimit;
    GameCore::SceneEventVoid _onChildCountMeetToLimit;
    GameCore::SceneEventVoid _onAllyAdded;
    GameCore::SceneEventVoid _onChildAdded;

    static void Describe(Engine::TypeBuilder<AllyInfo>& t);

private:
    std::vector<AnimalData> _partners;
    std::vector<AnimalData> _childs;
};

} // namespace QuestEngine
