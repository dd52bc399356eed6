#pragma once

#include "GameCore/selectors/SingletonData.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/DateTime.h"
#include "meta/daily/DailyRewardData.h"
#include "meta/skins/SkinsDataCollection.h"

#include <vector>

namespace QuestEngine {

/// The 28-day calendar (four weeks; day 7 of each week is the week prize, a skin) and its two stored
/// moments: the calendar's start ("StartDailyRewardDate") and the last claim ("LastShowed"), both in
/// the date-time variables' text form. One instance, at "Data/DailyRewardDataCollection".
///
/// Days are whole 24-hour periods since the start, recomputed from the clock at every read.
class DailyRewardDataCollection : public GameCore::SingletonData<DailyRewardDataCollection> {
public:
    static constexpr const char* kStartDateKey = "StartDailyRewardDate";
    static constexpr const char* kLastShowedKey = "LastShowed";
    static constexpr int kCalendarDays = 28;

    /// The collection, loaded on first use (null and logged once when the content lacks it).
    [[nodiscard]] static DailyRewardDataCollection* Instance() { return instance(); }

    [[nodiscard]] const std::vector<DailyRewardData>& Rewards() const { return _rewards; }
    /// The skin shop's collection (the week prizes' skins).
    [[nodiscard]] SkinsDataCollection* SkinsCollection() const { return SkinsDataCollection::Instance(); }
    /// Every skin is bought (also when there is no skin collection: nothing is left to give).
    [[nodiscard]] bool IsAllBougthed() const;

    /// The stored start; now when absent or unreadable (the latter logged).
    [[nodiscard]] Engine::DateTime StartDailyRewardDate() const;
    /// Stores the start; through `_startDate` when it holds the start key, so that the variable's own
    /// later saves keep the new date.
    void SetStartDailyRewardDate(Engine::DateTime value);
    /// Whether a readable start is stored.
    [[nodiscard]] bool HasStartDate() const;
    /// The stored last claim; a day before now when absent or unreadable (the latter logged).
    [[nodiscard]] Engine::DateTime LastShowed() const;
    void SetLastShowed(Engine::DateTime value);

    /// Whole days (truncated toward zero) from the start to now.
    [[nodiscard]] int DaysPassed() const;
    /// Less than one whole day since the last claim (also when the clock was set back before it). Reads
    /// the clock once: an absent claim is a whole day before that same moment.
    [[nodiscard]] bool RewardTodayShowed() const;
    /// Starts the calendar now when no start is stored, and starts it again when the day count left
    /// 0..27 (28 days and more passed, or the clock was set back before the start). True on a restart.
    bool UpdateCalendar();

    /// The first entry of that day, or null.
    [[nodiscard]] const DailyRewardData* GetDataByDay(int day) const;
    /// The entry at list position `index`, or null when out of range.
    [[nodiscard]] const DailyRewardData* EntryAt(int index) const;
    /// Authoring: appends four weeks of entries from the templates (coins on days 1-3 rising by
    /// `_moneyStep`, then energy, health and food, and a placeholder for the week prize).
    void GenerateRewards();
    /// Nothing to reset: the calendar's state lives in the store.
    void ResetDefault() override {}

    std::vector<DailyRewardData> _rewards;
    DailyRewardData _moneyRewardTemplate;
    DailyRewardData _energyRewardTemplate;
    DailyRewardData _healthRewardTemplate;
    DailyRewardData _eatRewardTemplate;
    int _moneyStep = 75;
    /// Optional: the date-time variable asset named "StartDailyRewardDate", when the content has one.
    Engine::Ref<GameCore::DateTimeVariable> _startDate;

    static void Describe(Engine::TypeBuilder<DailyRewardDataCollection>& t);

private:
    [[nodiscard]] Engine::DateTime ReadMoment(const char* key, Engine::DateTime absent) const;
    [[nodiscard]] int DaysPassedAt(Engine::DateTime now) const;
};

} // namespace QuestEngine
