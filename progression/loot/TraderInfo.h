#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Asset.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardType.h"
#include "progression/loot/Loot.h"
#include "progression/loot/SceneEventLoot.h"

namespace QuestEngine {

/// A trader: turns the count of one resource (apples) into a reward of another type, one unit of
/// reward per `_rate` units given. The reward goes into the shared last-reward set; the reward display
/// shows and credits it when the wiring asks.
class TraderInfo : public Engine::Asset {
public:
    /// One side of the trade: its icon on the button and the count it reads.
    struct ItemInfo {
        [[nodiscard]] Engine::Sprite* Icon() const { return _icon.get(); }
        [[nodiscard]] GameCore::IntVariable* CountVariable() const { return _countVariable.get(); }

        Engine::Ref<Engine::Sprite> _icon;
        Engine::Ref<GameCore::IntVariable> _countVariable;

        static void Describe(Engine::TypeBuilder<ItemInfo>& t) {
            ENGINE_FIELD(t, _icon);
            ENGINE_FIELD(t, _countVariable);
        }
    };

    /// a = the given count / `_rate` (whole units); takes a from the given count, puts a reward of a
    /// `_toReward` alone into `_lastReward`, then raises `_onTradeLoot` with `_lootFromTrade`. A count
    /// below the rate trades a reward of 0 and still raises the event. A rate of 0 or less, or no given
    /// count, refuses the trade with an error naming this trader (nothing changes, nothing is raised).
    void Trade();

    /// Whether trading is possible now: the trade condition's value; true without a condition.
    [[nodiscard]] bool CanTrade() const;
    [[nodiscard]] Engine::Sprite* FromIcon() const { return _from.Icon(); }
    [[nodiscard]] Engine::Sprite* ToIcon() const { return _to.Icon(); }

    ItemInfo _from;
    ItemInfo _to;
    Engine::Ref<RewardType> _toReward;
    int _rate = 1;
    Engine::Ref<GameCore::ACondition> _tradeCondition;
    Engine::Ref<Loot> _lootFromTrade;
    Engine::Ref<RewardCountRuntimeSet> _lastReward;
    SceneEventLoot _onTradeLoot;

    static void Describe(Engine::TypeBuilder<TraderInfo>& t);
};

} // namespace QuestEngine
