/*
 * Enters the stat asset, its variable and event types and the components built on them into the
 * caller's registry, each under a fixed string name. The function holds no state of its own.
 */
#include "progression/stats/RegisterStats.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/stats/DamePostProcessEffect.h"
#include "progression/stats/GameEventStatType.h"
#include "progression/stats/OnStatValueChnaged.h"
#include "progression/stats/PlyaerHealth.h"
#include "progression/stats/RefillStat.h"
#include "progression/stats/StatConsumer.h"
#include "progression/stats/StatIsLessThenPercent.h"
#include "progression/stats/StatSlider.h"
#include "progression/stats/StatType.h"
#include "progression/stats/StatTypeVariable.h"

namespace QuestEngine {

// Each string is the namespace plus the class name letter for letter, unusual spellings included,
// so PlyaerHealth goes in as "QuestEngine.PlyaerHealth". The strings are plain literals: renaming
// a class in C++ does not change them.
void RegisterStats(Engine::TypeRegistry& registry) {
    registry.Register<StatType>("QuestEngine.StatType");
    registry.Register<StatTypeVariable>("QuestEngine.StatTypeVariable");
    registry.Register<GameEventStatType>("QuestEngine.GameEventStatType");
    registry.Register<GameEventListenerStatType>("QuestEngine.GameEventListenerStatType");
    registry.Register<StatConsumer>("QuestEngine.StatConsumer");
    registry.Register<RefillStat>("QuestEngine.RefillStat");
    registry.Register<StatSlider>("QuestEngine.StatSlider");
    registry.Register<OnStatValueChnaged>("QuestEngine.OnStatValueChnaged");
    registry.Register<StatIsLessThenPercent>("QuestEngine.StatIsLessThenPercent");
    registry.Register<PlyaerHealth>("QuestEngine.PlyaerHealth");
    registry.Register<DamePostProcessEffect>("QuestEngine.DamePostProcessEffect");
}

} // namespace QuestEngine
