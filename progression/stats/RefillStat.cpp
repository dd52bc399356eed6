/*
 * Offers a refill of a stat and pays for it with a free refill, money or an ad, in that order.
 * `TryShowIcon` picks the icon for the first way available, `TryRefill` pays and `Refill` restores
 * the stat. `_startRefill` freezes the icons from the press until a delay after the refill, when
 * they are worked out again from the last request.
 */
#include "progression/stats/RefillStat.h"

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/tween/Tweens.h"

#include <cstdint>
#include <map>
#include <string>

namespace QuestEngine {

namespace {

void Show(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* target = entity.get()) target->SetActive(active);
}

} // namespace

bool RefillStat::EnouthMoney() const {
    // Both values are widened first, so the subtraction cannot overflow at the ends of the int
    // range.
    return static_cast<int64_t>(_money.value()) - static_cast<int64_t>(_price.value()) > 0;
}

void RefillStat::Awake() {
    countChanged_ = _count.ConnectOnValueChanged([self = Engine::Ref<RefillStat>(this)](int count) {
        if (self) self->UpdateCountView(count);
    });
    // Sets the view for the starting count, without waiting for a change.
    UpdateCountView(_count.value());
}

void RefillStat::OnDestroy() {
    countChanged_.Reset();
}

void RefillStat::UpdateCountView(int count) {
    Show(_countGO, count > 0);
}

void RefillStat::TryShowIcon(bool need) {
    // Remembered even while frozen, so the update after the delay uses the latest request.
    _lastNeed = need;
    if (_startRefill) return;
    const bool count = EnouthCount();
    const bool money = EnouthMoney();
    const bool ad = AdLoaded();
    const bool available = need && (count || money || ad);
    Show(_buttonGO, available);
    Show(_countGO, available && count);
    Show(_plusIconGO, available && count);
    // Each icon needs the ways before it to be missing: with no free refill but enough money and a
    // loaded ad, only the buy icon shows on the button.
    Show(_buyIconGO, available && !count && money);
    Show(_adsIconGO, available && !count && !money && ad);
}

void RefillStat::TryRefill() {
    // Set before paying, so a `TryShowIcon` call set off by the payment or the refill cannot
    // change the icons. `UpdateCountView` does not look at this flag and still follows the count.
    _startRefill = true;
    std::string way;
    if (EnouthCount()) {
        _count -= 1;
        way = "Count";
        Refill();
    } else if (EnouthMoney()) {
        _money -= _price.value();
        way = "Money";
        Refill();
    } else if (AdsADListener* advertisement = ads.get()) {
        way = "Ads";
        // The refill waits for the callback, while the event below is reported without waiting for
        // it.
        advertisement->Show([self = Engine::Ref<RefillStat>(this)] {
            if (self) self->Refill();
        });
    } else {
        // No way to pay: nothing was refilled, so nothing is reported and the icons are not frozen.
        Engine::Log::Error("RefillStat: no free refill, coins or ads listener; assign 'ads'.", this);
        _startRefill = false;
        return;
    }
    const std::string statName = _stat ? _stat->name() : std::string();
    Engine::Services::Analytics().ReportEvent("Refil", {{"Stat", statName}, {"By", way}});
}

void RefillStat::Refill() {
    if (StatType* stat = _stat.get())
        stat->Refresh();
    else
        Engine::Log::Error("RefillStat: _stat is not set; nothing is refilled. Assign a stat.", this);
    // Scheduled even when no stat is set, as this call is what lifts the freeze.
    Engine::Tweens::DelayedCall(
        kRefillFreeze,
        [self = Engine::Ref<RefillStat>(this)] {
            // The component may be destroyed during the delay.
            if (!self) return;
            self->_startRefill = false;
            self->TryShowIcon(self->_lastNeed);
        },
        true);
}

bool RefillStat::AdLoaded() const {
    const AdsADListener* advertisement = ads.get();
    return advertisement && advertisement->IsLoaded();
}

void RefillStat::Describe(Engine::TypeBuilder<RefillStat>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _money);
    ENGINE_FIELD(t, _count);
    ENGINE_FIELD(t, _price);
    ENGINE_FIELD(t, _countGO);
    ENGINE_FIELD(t, _adsIconGO);
    ENGINE_FIELD(t, _buyIconGO);
    ENGINE_FIELD(t, _plusIconGO);
    ENGINE_FIELD(t, _buttonGO);
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, ads);
    ENGINE_FIELD(t, _startRefill);
    ENGINE_FIELD(t, _lastNeed);
    t.Operation("TryShowIcon", &RefillStat::TryShowIcon);
    t.Operation("TryRefill", &RefillStat::TryRefill);
    // Called directly, `Refill` takes no payment and reports no event.
    t.Operation("Refill", &RefillStat::Refill);
    t.Operation("UpdateCountView", &RefillStat::UpdateCountView);
}

} // namespace QuestEngine
