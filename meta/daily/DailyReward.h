#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/ads/AdsADListener.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/daily/DailyRewardWeekPrize.h"
#include "meta/daily/IRewardSlot.h"
#include "meta/daily/Status.h"
#include "missions/rewards/GameEventRewardInfo.h"
#include "missions/rewards/RewardInfo.h"

#include <vector>

namespace QuestEngine {

/// The daily reward panel: 28 slots (24 day slots and the week prize at positions 6, 13, 20 and 27),
/// today's gift claimed by watching a rewarded advertisement, then closed for 24 hours.
///
/// A showing first starts the calendar when no start is stored, and starts it again at day 1 when the
/// day count left 0..27. Each showing allows one claim; the claim hands out the prepared gift through
/// `_gerRewardEvent` (the reward display shows and credits it) and, on day 7 of a week, the week prize.
class DailyReward : public Engine::Component {
public:
    static constexpr float kAdsRetrySeconds = 20;

    /// Opens the panel: `byNotification` when the game was entered from the daily reward notification
    /// (then it opens without a loaded ad, and offers OK instead of the claim when today's gift is taken
    /// on days 1-6 of a week). The ordinary opening waits for an ad (retrying every 20 s) and stays
    /// closed within 24 hours of a claim.
    void Show(bool byNotification);
    /// Shows the rewarded advertisement; its callback grants today's gift, once per showing.
    void ClaimReward();
    /// The delayed retry of the ordinary opening.
    void WaitForLoadAds();

    [[nodiscard]] DailyRewardDataCollection* Collection() const {
        return DailyRewardDataCollection::Instance();
    }
    [[nodiscard]] int DaysPassed() const;
    [[nodiscard]] bool RewardTodayShowed() const;
    /// Day 7, 14, 21 or 28 of the calendar: the week prize's day.
    [[nodiscard]] bool IsLastDayOfWeek() const;
    [[nodiscard]] RewardInfo* CurrentRewardInfo() const { return _currentRewardInfo.get(); }
    /// The 28 positions, built on the first showing.
    [[nodiscard]] const std::vector<Engine::Ref<IRewardSlot>>& Slots() const { return _slots; }

    Engine::Ref<GameEventRewardInfo> _gerRewardEvent;
    Engine::Ref<AdsADListener> _ads;
    Engine::Ref<DailyRewardWeekPrize> _weekPrize;
    Engine::Ref<Engine::Entity> _back;
    Engine::Ref<Engine::Entity> _claim;
    Engine::Ref<Engine::Entity> _ok;
    Status _complete;
    Status _noComplete;
    Status _now;

    static void Describe(Engine::TypeBuilder<DailyReward>& t);

private:
    void BuildSlots();
    void GrantReward();

    std::vector<Engine::Ref<IRewardSlot>> _slots;
    Engine::Ref<RewardInfo> _currentRewardInfo;
    bool claimPending_ = false; // a claim's ad was asked for and its grant has not run
    bool claimed_ = false;      // this showing's gift was granted
};

} // namespace QuestEngine
