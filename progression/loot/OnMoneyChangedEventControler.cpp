/*
 * Keeps the last seen balance in `currentValue` and turns each notification of the money variable
 * into a signed difference for `_OnChanged`.
 */
#include "progression/loot/OnMoneyChangedEventControler.h"

namespace QuestEngine {

void OnMoneyChangedEventControler::Start() {
    GameCore::IntVariable* money = _money.get();
    if (!money) return;
    // The baseline is read before subscribing, so the first change is measured from the real
    // balance: 100 going to 125 reports 25.
    currentValue = money->value();
    subscription_ =
        money->OnValueChanged.Add([self = Engine::Ref<OnMoneyChangedEventControler>(this)](int value) {
            if (self) self->OnMoneyChanged(value);
        });
    subscribed_ = true;
}

void OnMoneyChangedEventControler::OnDestroy() {
    if (GameCore::IntVariable* money = _money.get(); money && subscribed_)
        money->OnValueChanged.Remove(subscription_);
    subscribed_ = false;
}

void OnMoneyChangedEventControler::OnMoneyChanged(int value) {
    const int change = GameCore::WrappingSubtract(value, currentValue);
    // Stored before the event, so a listener that changes the balance again gets its difference
    // from the new value.
    currentValue = value;
    _OnChanged.Invoke(change);
}

void OnMoneyChangedEventControler::Describe(Engine::TypeBuilder<OnMoneyChangedEventControler>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _money);
    ENGINE_FIELD(t, _OnChanged);
    ENGINE_FIELD(t, currentValue);
}

} // namespace QuestEngine
