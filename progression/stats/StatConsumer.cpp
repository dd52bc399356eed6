/*
 * Drains a stat on a frame timer: Update collects scaled frame time and, once per period, either
 * subtracts through the stat's checked write or raises the empty event.
 */
#include "progression/stats/StatConsumer.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace QuestEngine {

void StatConsumer::Start() {
    if (!_stat)
        Engine::Log::Error("StatConsumer: _stat is not set; nothing is consumed. Assign a stat.", this);
}

void StatConsumer::Update() {
    StatType* stat = _stat.get();
    if (!stat) return;
    // Tested before this frame's time is added, so a period completed now acts next frame. At most
    // one consumption happens per frame.
    if (elapsedTime >= consume_time.value()) {
        elapsedTime = 0;
        if (stat->Current_value() != 0.0f)
            stat->Decreace(consumeValue.value());
        else
            _onStatEmpty.Invoke();
    }
    elapsedTime += Engine::Time::deltaTime();
}

void StatConsumer::Describe(Engine::TypeBuilder<StatConsumer>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _onStatEmpty);
    ENGINE_FIELD(t, consume_time);
    ENGINE_FIELD(t, consumeValue);
    ENGINE_FIELD(t, elapsedTime);
}

} // namespace QuestEngine
