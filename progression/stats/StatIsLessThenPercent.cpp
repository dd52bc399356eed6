/*
 * Compares a stat's fraction with a threshold: with _percent 0.25, a stat at 25 of 100 gives true
 * and one at 26 gives false.
 */
#include "progression/stats/StatIsLessThenPercent.h"

namespace QuestEngine {

bool StatIsLessThenPercent::Value() {
    StatType* stat = _stat.get();
    if (!stat) return MissingField("_stat");
    return _percent.value() >= stat->Percentage();
}

void StatIsLessThenPercent::Describe(Engine::TypeBuilder<StatIsLessThenPercent>& t) {
    t.Base<GameCore::ACondition>();
    ENGINE_FIELD(t, _stat);
    ENGINE_FIELD(t, _percent);
}

} // namespace QuestEngine
