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
    t.Field("_stat", &StatConsumer::_stat);
    t.Field("_onStatEmpty", &StatConsumer::_onStatEmpty);
    t.Field("consume_time", &StatConsumer::consume_time);
    t.Field("consumeValue", &StatConsumer::consumeValue);
    t.Field("elapsedTime", &StatConsumer::elapsedTime);
}

} // namespace QuestEngine
