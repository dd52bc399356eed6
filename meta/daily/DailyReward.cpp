/*
 * Opens the calendar panel, prepares a gift for the showing and grants it through an ad. Show
 * fills the slots and stores the gift; ClaimReward requests the ad; GrantReward, run from the ad's
 * callback, hands out the gift or week prize and records the time. Two flags limit each showing to
 * one claim. The calendar's progress lives in the shared collection, and without one Show does
 * nothing.
 */
#include "meta/daily/DailyReward.h"

#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/text/Format.h"
#include "meta/daily/PrizeStatus.h"

namespace QuestEngine {

// Also 0 when there is no collection, the same value as on the first calendar day.
int DailyReward::DaysPassed() const {
    DailyRewardDataCollection* collection = Collection();
    return collection ? collection->DaysPassed() : 0;
}

bool DailyReward::RewardTodayShowed() const {
    DailyRewardDataCollection* collection = Collection();
    return collection && collection->RewardTodayShowed();
}

// The count starts at 0, so 6 days passed means day 7: (6 + 1) % 7 is 0.
bool DailyReward::IsLastDayOfWeek() const {
    const int days = DaysPassed();
    return days != 0 && (days + 1) % 7 == 0;
}

void DailyReward::WaitForLoadAds() {
    Show(false);
}

void DailyReward::Show(bool byNotification) {
    DailyRewardDataCollection* collection = Collection();
    if (!collection) return;
    // Must come before the day count is read, because it may start the calendar again at day 1.
    collection->UpdateCalendar();

    AdsADListener* ads = _ads.get();
    if (!ads)
        Engine::Log::Error("DailyReward " + name() + ": no _ads placement; no gift can be claimed", this);
    if (!byNotification && !(ads && ads->IsLoaded())) {
        // One pending retry at a time, however often the panel is asked for meanwhile.
        if (!IsInvoking("WaitForLoadAds")) Invoke("WaitForLoadAds", kAdsRetrySeconds);
        return;
    }

    const int daysPassed = collection->DaysPassed();
    const std::map<std::string, Engine::AnalyticsValue> parameters{{"Days Passed", int64_t{daysPassed}}};
    if (byNotification) {
        Engine::Services::Analytics().ReportEvent("Eneter by Daily Reward Notification", parameters);
    } else {
        // Reported before the check below, so an ordinary opening with an ad ready is counted even
        // if the panel then stays closed.
        Engine::Services::Analytics().ReportEvent("Daily Reward", parameters);
        if (collection->RewardTodayShowed()) return;
    }

    if (Engine::Entity* back = _back.get()) back->SetActive(true);
    const bool showed = collection->RewardTodayShowed();
    const bool okMode = byNotification && !IsLastDayOfWeek() && showed;
    if (Engine::Entity* ok = _ok.get()) ok->SetActive(okMode);
    if (Engine::Entity* claim = _claim.get()) claim->SetActive(!okMode);

    // A panel where no slot was found stays empty, so the next showing searches again.
    if (_slots.empty()) BuildSlots();
    // Position i stands for day i + 1. With 2 days passed and today's gift untaken, positions 0
    // and 1 are complete, 2 is current and 3 is not complete; once it is taken, 2 is complete too.
    // Days 7, 14, 21 and 28 take the prize status whatever the progress.
    for (int i = 0; i < DailyRewardDataCollection::kCalendarDays && i < static_cast<int>(_slots.size());
         ++i) {
        const int day = i + 1;
        // Lives for one pass of the loop, so the status pointer handed to Init on a prize day is
        // valid only during that call.
        PrizeStatus prize;
        IRewardStatus* status = nullptr;
        if (day % 7 == 0)
            status = &prize;
        else if (i == daysPassed && !showed)
            status = &_now;
        else if (i < daysPassed + (showed ? 1 : 0))
            status = &_complete;
        else
            status = &_noComplete;
        if (IRewardSlot* slot = _slots[static_cast<size_t>(i)].get())
            slot->Init(day, status, i == daysPassed && !showed);
    }

    // On a prize day the claim gives the skin only: no gift of an earlier showing is carried over.
    _currentRewardInfo = nullptr;
    if (!IsLastDayOfWeek()) {
        const DailyRewardData* entry = collection->EntryAt(daysPassed);
        if (entry)
            _currentRewardInfo = entry->Info();
        else
            Engine::Log::Error(Engine::Format("DailyReward {0}: the calendar has no entry at position {1}",
                                              name(), daysPassed),
                               this);
    }
    // Showings that returned earlier do not get here and leave the flag as it was.
    claimed_ = false;
}

void DailyReward::BuildSlots() {
    for (IRewardSlot* slot : entity().GetComponentsInChildren<IRewardSlot>(true))
        _slots.emplace_back(slot);
    IRewardSlot* weekPrize = _weekPrize.get();
    // Ascending order matters: each insertion shifts only the later slots, so the prize stays at
    // 6, 13 and 20. The search itself is expected to find the prize last, after 24 day slots: 25
    // found plus 3 inserted makes 28.
    for (size_t position : {size_t{6}, size_t{13}, size_t{20}})
        if (position <= _slots.size())
            _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(position), weekPrize);
    if (_slots.size() != DailyRewardDataCollection::kCalendarDays)
        Engine::Log::Error(
            Engine::Format("DailyReward {0}: the panel has {1} positions instead of 28 (24 day "
                           "slots, then the week prize)",
                           name(), _slots.size()),
            this);
}

void DailyReward::ClaimReward() {
    if (claimed_ || claimPending_) {
        Engine::Log::Warning("DailyReward " + name() + ": this showing's gift is already claimed", this);
        return;
    }
    AdsADListener* ads = _ads.get();
    if (!ads) {
        Engine::Log::Error("DailyReward " + name() + ": no _ads placement to claim with", this);
        return;
    }
    // Set before the request, because the callback runs inside Show; set afterwards, GrantReward
    // would find no pending claim and return.
    claimPending_ = true;
    ads->Show([panel = Engine::Ref<DailyReward>(this)] {
        if (DailyReward* self = panel.get()) self->GrantReward();
    });
}

// Clearing the pending flag first makes a repeated call return without granting twice.
void DailyReward::GrantReward() {
    if (!claimPending_) return;
    claimPending_ = false;
    claimed_ = true;
    if (RewardInfo* info = _currentRewardInfo.get()) {
        if (GameEventRewardInfo* event = _gerRewardEvent.get())
            event->Raise(info);
        else
            Engine::Log::Error("DailyReward " + name() + ": no _gerRewardEvent to hand the gift to", this);
    }
    if (IsLastDayOfWeek()) {
        if (DailyRewardWeekPrize* prize = _weekPrize.get())
            prize->ClaimReward();
        else
            Engine::Log::Error("DailyReward " + name() + ": no _weekPrize to give", this);
    }
    if (DailyRewardDataCollection* collection = Collection())
        collection->SetLastShowed(Engine::DeviceClock::Now());
}

void DailyReward::Describe(Engine::TypeBuilder<DailyReward>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _gerRewardEvent);
    ENGINE_FIELD(t, _ads);
    ENGINE_FIELD(t, _weekPrize);
    ENGINE_FIELD(t, _back);
    ENGINE_FIELD(t, _claim);
    ENGINE_FIELD(t, _ok);
    ENGINE_FIELD(t, _complete);
    ENGINE_FIELD(t, _noComplete);
    ENGINE_FIELD(t, _now);
    t.Operation<bool>("Show", &DailyReward::Show);
    t.Operation("ClaimReward", &DailyReward::ClaimReward);
    t.Operation("WaitForLoadAds", &DailyReward::WaitForLoadAds);
}

} // namespace QuestEngine
