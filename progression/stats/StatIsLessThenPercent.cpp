#include "progression/stats/StatIsLessThenPercent.h"

namespace QuestEngine {

bool StatIsLessThenPercent::Value() {
    StatType* stat = _stat.get();
    if (!stat) return MissingField("_stat");
    return _percent.value() >= stat->Percentage();
}

void StatIsLessThenPercent::Describe(Engine::TypeBuilder<StatIsLessThenPercent>& t) {
    t.Base<GameCore::ACondition>();
    t.Field("_stat", &StatIsLessThenPercent::_stat);
    t.Field("_percent", &StatIsLessThenPercent::_percent);
}

} // namespace QuestEngine
