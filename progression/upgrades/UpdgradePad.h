#pragma once

#include "GameCore/variables/BoolVariable.h"
#include "engine/core/Component.h"
#include "engine/events/Connection.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Selectable.h"
#include "progression/stats/StatType.h"
#include "progression/stats/StatTypeVariable.h"
#include "progression/upgrades/UpdgradeSlot.h"

#include <vector>

namespace QuestEngine {

/// The upgrade screen's row of one stat: its level as filled pips, the price of the next level (or
/// "MAX") and the upgrade button. While an upgrade task runs for another stat the button cannot be
/// pressed. It refreshes when enabled, when its own stat was upgraded, and (the button only) when
/// the running upgrade task's variables change while it is enabled.
class UpdgradePad : public Engine::Component {
public:
    /// The button was pressed: raises `_onUpgradeStat` with the stat.
    void Upgrade();
    /// After a stat was upgraded: refreshes when it is this pad's stat.
    void OnStatUpgraded(StatType* stat);
    /// Writes the price of the next level, or "MAX" when the stat is fully upgraded.
    void UpdatePrice();
    /// Editor command: `slots` = the pips on this entity and its active descendants, in order.
    void ValidateSlots();

    Engine::Ref<StatType> _stat;
    Engine::Ref<Engine::RichLabel> _priceText;
    Engine::Ref<Engine::Selectable> _buttonGO;
    Engine::Ref<StatTypeVariable> _currentUpdateMission; ///< the stat the running upgrade task asks for
    Engine::Ref<GameCore::BoolVariable> _isUpgradeMissionStarted;
    SceneEventStatType _onUpgradeStat;
    std::vector<Engine::Ref<UpdgradeSlot>> slots;

    static void Describe(Engine::TypeBuilder<UpdgradePad>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void UpdateSlots(StatType& stat);
    void UpdateButton();

    Engine::Connections taskConnections_;
};

} // namespace QuestEngine
