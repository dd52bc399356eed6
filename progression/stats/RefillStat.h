#pragma once

#include "GameCore/references/IntReference.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "meta/ads/AdsADListener.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// The refill button of a stat: a free refill while `_count` lasts, else one bought for `_price` coins,
/// else one paid by a rewarded advertisement. Its icons show which way the next refill takes; after a
/// refill they stay frozen for half a second (unscaled) before they follow the last need again.
class RefillStat : public Engine::Component {
public:
    /// Seconds (unscaled) the icons stay frozen after a refill.
    static constexpr float kRefillFreeze = 0.5f;

    /// More coins than the price (strictly).
    [[nodiscard]] bool EnouthMoney() const;
    /// Free refills are left.
    [[nodiscard]] bool EnouthCount() const { return _count.value() > 0; }

    /// Remembers `need` and, unless a refill is in progress, shows the button and the icon of the way
    /// the next refill would take (all hidden when not needed or no way is available).
    void TryShowIcon(bool need);
    /// Refills by the first available way (free count, coins, advertisement) and reports it to
    /// analytics as "Refil" with "Stat" and "By".
    void TryRefill();
    /// Fills the stat, then unfreezes the icons 0.5 s later (unscaled).
    void Refill();
    /// Shows the free-refill counter while refills are left.
    void UpdateCountView(int count);

    GameCore::IntReference _money{3};   ///< the coin balance
    GameCore::IntReference _count{3};   ///< free refills left
    GameCore::IntReference _price{100}; ///< coins per refill
    Engine::Ref<Engine::Entity> _countGO;
    Engine::Ref<Engine::Entity> _adsIconGO;
    Engine::Ref<Engine::Entity> _buyIconGO;
    Engine::Ref<Engine::Entity> _plusIconGO;
    Engine::Ref<Engine::Entity> _buttonGO;
    Engine::Ref<StatType> _stat;
    Engine::Ref<AdsADListener> ads; ///< the rewarded advertisement
    bool _startRefill = false;
    bool _lastNeed = false;

    static void Describe(Engine::TypeBuilder<RefillStat>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool AdLoaded() const;

    Engine::Connection countChanged_;
};

} // namespace QuestEngine
