/*
 * Fills one day slot from the calendar collection: look, texts, checkmark, icon and pulse. Init
 * can be called repeatedly on the same slot; it refreshes the state but keeps an icon already
 * made.
 */
#include "meta/daily/DayRewardSlot.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace QuestEngine {

void DayRewardSlot::Init(int day, IRewardStatus* status, bool isActiveToday) {
    DailyRewardDataCollection* collection = Collection();
    if (!collection) return;
    const DailyRewardData* entry = collection->GetDataByDay(day);
    if (!entry)
        Engine::Log::Error(Engine::Format("DayRewardSlot {0}: the calendar has no day {1}", name(), day),
                           this);

    // Another kind of status, or null, leaves the look as it was. The Status is copied because the
    // pointer is valid only during the call.
    if (auto* look = dynamic_cast<Status*>(status)) {
        _status = *look;
        if (Engine::Image* background = _background.get()) background->SetSprite(look->Image());
    }
    if (entry) {
        if (Engine::Label* label = _day.get()) label->SetText(Engine::Format("day {0}", entry->Day()));
        if (Engine::Label* label = _count.get()) label->SetText(Engine::Format("{0}", entry->Count()));
    }
    // With 3 days passed, days 1 to 3 are checked; once today's gift is claimed the sum is 4 and
    // day 4 is checked too.
    const int done = collection->DaysPassed() + (collection->RewardTodayShowed() ? 1 : 0);
    if (Engine::Entity* checkmark = _checkmark.get()) checkmark->SetActive(day <= done);
    if (!_iconReward && entry && entry->RewardIcon()) {
        Engine::Entity* holder = _iconHolder ? &_iconHolder->entity() : &entity();
        _iconReward = Engine::Instantiate(*entry->RewardIcon(), holder);
    }

    _tween.Kill(true);
    if (isActiveToday)
        _tween = Engine::Tweens::Scale(transform(), 1.3f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
}

void DayRewardSlot::OnDisable() {
    // The pulse loops without end, so it has to be stopped here.
    _tween.Kill(true);
}

void DayRewardSlot::Describe(Engine::TypeBuilder<DayRewardSlot>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _background);
    ENGINE_FIELD(t, _status);
    ENGINE_FIELD(t, _day);
    ENGINE_FIELD(t, _count);
    ENGINE_FIELD(t, _checkmark);
    ENGINE_FIELD(t, _iconHolder);
    ENGINE_FIELD(t, _iconReward);
}

} // namespace QuestEngine
