/*
 * Keeps the calendar's clock as two moments stored as text in the runtime's preferences; day
 * counts are derived from them at each call and not saved. Reads go through ReadMoment, which
 * gives back a moment chosen by the caller when the key is absent or its text does not parse.
 * UpdateCalendar begins the calendar and restarts it, and until a start is stored the day count is
 * 0. The reward list is separate authored data, looked up by day number or by position.
 */
#include "meta/daily/DailyRewardDataCollection.h"

#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"

namespace QuestEngine {

namespace {
Engine::Prefs& CalendarStore() {
    return Engine::Runtime::Current().prefs();
}
} // namespace

bool DailyRewardDataCollection::IsAllBougthed() const {
    SkinsDataCollection* skins = SkinsCollection();
    return !skins || skins->IsAllBougthed();
}

// The fallback is a parameter because the neutral value differs: the start falls back to now (0
// days passed), the last claim to a day earlier (gift open). Unparsable text stays in the store,
// so the error is logged at each read until a new value is written.
Engine::DateTime DailyRewardDataCollection::ReadMoment(const char* key, Engine::DateTime absent) const {
    if (!CalendarStore().HasKey(key)) return absent;
    const std::string text = CalendarStore().GetString(key, "");
    if (std::optional<Engine::DateTime> moment = Engine::DateTime::Parse(text)) return *moment;
    Engine::Log::Error(std::string("Daily rewards: the stored \"") + key + "\" (\"" + text +
                           "\") is no date-time; it reads as absent",
                       this);
    return absent;
}

Engine::DateTime DailyRewardDataCollection::StartDailyRewardDate() const {
    return ReadMoment(kStartDateKey, Engine::DeviceClock::Now());
}

void DailyRewardDataCollection::SetStartDailyRewardDate(Engine::DateTime value) {
    GameCore::DateTimeVariable* variable = _startDate.get();
    // The variable is used only if its name is the key that ReadMoment reads; under another name
    // it is left untouched and the date goes straight to the store below.
    if (variable && variable->name() == kStartDateKey) {
        variable->SetValue(value);
        variable->SaveValue();
        return;
    }
    if (variable)
        Engine::Log::Error("Daily rewards: _startDate is " + variable->name() + ", not the variable \"" +
                               kStartDateKey + "\"; the start is stored without it",
                           this);
    CalendarStore().SetString(kStartDateKey, value.ToString());
}

bool DailyRewardDataCollection::HasStartDate() const {
    // Parsing is part of the test so that unreadable text counts as no start. UpdateCalendar then
    // overwrites it; with the key test alone, ReadMoment's fallback would hold the calendar at 0
    // days.
    return CalendarStore().HasKey(kStartDateKey) &&
           Engine::DateTime::Parse(CalendarStore().GetString(kStartDateKey, ""));
}

Engine::DateTime DailyRewardDataCollection::LastShowed() const {
    return ReadMoment(kLastShowedKey, Engine::DeviceClock::Now() - Engine::TimeSpan::FromDays(1));
}

void DailyRewardDataCollection::SetLastShowed(Engine::DateTime value) {
    CalendarStore().SetString(kLastShowedKey, value.ToString());
}

int DailyRewardDataCollection::DaysPassed() const {
    return DaysPassedAt(Engine::DeviceClock::Now());
}

int DailyRewardDataCollection::DaysPassedAt(Engine::DateTime now) const {
    // The same `now` serves as fallback, so a missing start gives exactly 0. 47 hours after the
    // start gives 1; a clock set 5 hours before it still gives 0, and 30 hours before it gives -1.
    return (now - ReadMoment(kStartDateKey, now)).Days();
}

bool DailyRewardDataCollection::RewardTodayShowed() const {
    // One reading of the clock for both sides: with none stored, the claim lies exactly a day back, so
    // today's gift is open however far the clock moves between two readings.
    const Engine::DateTime now = Engine::DeviceClock::Now();
    // A claim 23 hours ago gives 0 and counts as today's; at 24 hours the result is 1 and the gift
    // opens again.
    return (now - ReadMoment(kLastShowedKey, now - Engine::TimeSpan::FromDays(1))).Days() <= 0;
}

bool DailyRewardDataCollection::UpdateCalendar() {
    const Engine::DateTime now = Engine::DeviceClock::Now();
    if (!HasStartDate()) {
        SetStartDailyRewardDate(now);
        return false;
    }
    const int days = DaysPassedAt(now);
    // 27 days passed is the calendar's day 28 and is kept; 28 restarts it. The last claim is not
    // reset by a restart, so a claim made a few hours earlier still closes the new day 1.
    if (days >= 0 && days < kCalendarDays) return false;
    Engine::Log::Info(Engine::Format("Daily rewards: {0} days passed since the start; the calendar starts "
                                     "again at day 1",
                                     days),
                      this);
    SetStartDailyRewardDate(now);
    return true;
}

// The pointer leads into `_rewards`, so it must not be kept across a GenerateRewards call, which
// can move the entries.
const DailyRewardData* DailyRewardDataCollection::GetDataByDay(int day) const {
    for (const DailyRewardData& entry : _rewards)
        if (entry.day == day) return &entry;
    return nullptr;
}

const DailyRewardData* DailyRewardDataCollection::EntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_rewards.size())) return nullptr;
    return &_rewards[static_cast<size_t>(index)];
}

// Nothing is cleared first: new entries go after those already present, and GetDataByDay, which
// stops at the first match, keeps finding the earlier ones.
void DailyRewardDataCollection::GenerateRewards() {
    int coins = _moneyStep;
    const auto entry = [](int day, int count, const DailyRewardData& from) {
        DailyRewardData made;
        made.day = day;
        made.count = count;
        made.CopyFrom(from);
        return made;
    };
    for (int w = 0; w < 4; ++w) {
        for (int d = 1; d <= 3; ++d) {
            // With a step of 75, days 1, 2 and 3 give 75, 150 and 225; the sum runs on across
            // weeks, so days 8 to 10 give 300 to 450 and day 24 gives 900.
            _rewards.push_back(entry(7 * w + d, coins, _moneyRewardTemplate));
            coins += _moneyStep;
        }
        // The amount for days 4 to 6 grows by one a week: 3 in the first week, 6 in the last.
        _rewards.push_back(entry(7 * w + 4, w + 3, _energyRewardTemplate));
        _rewards.push_back(entry(7 * w + 5, w + 3, _healthRewardTemplate));
        _rewards.push_back(entry(7 * w + 6, w + 3, _eatRewardTemplate));
        // The placeholder gets no day number but fills position 7 of the week, so in a list that
        // began empty, day N stays at index N - 1.
        _rewards.push_back(DailyRewardData{});
    }
}

void DailyRewardDataCollection::Describe(Engine::TypeBuilder<DailyRewardDataCollection>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _rewards);
    ENGINE_FIELD(t, _moneyRewardTemplate);
    ENGINE_FIELD(t, _energyRewardTemplate);
    ENGINE_FIELD(t, _healthRewardTemplate);
    ENGINE_FIELD(t, _eatRewardTemplate);
    ENGINE_FIELD(t, _moneyStep);
    ENGINE_FIELD(t, _startDate);
    t.Operation("GenerateRewards", &DailyRewardDataCollection::GenerateRewards);
}

} // namespace QuestEngine
