/*
 * Makes the need assets, the aggregators and the upgrade validator known to the type registry by
 * name.
 */
#include "missions/needs/RegisterNeeds.h"

#include "engine/reflect/TypeRegistry.h"
#include "missions/needs/ANeed.h"
#include "missions/needs/AllyRoomAggregator.h"
#include "missions/needs/FillStatAgregator.h"
#include "missions/needs/MakeChildAggregator.h"
#include "missions/needs/NeedsAggregator.h"
#include "missions/needs/StatFillNeed.h"
#include "missions/needs/TameAllyAggregator.h"
#include "missions/needs/UpgradeStatAgregator.h"
#include "missions/needs/UpgradeStatNeed.h"
#include "missions/needs/UpgradeStatValidator.h"

namespace QuestEngine {

// ANeed and NeedsAggregator come ahead of the types whose Describe names them as base; a new need
// or aggregator fits after its base in the same way.
void RegisterNeeds(Engine::TypeRegistry& registry) {
    registry.Register<ANeed>("QuestEngine.ANeed");
    registry.Register<StatFillNeed>("QuestEngine.StatFillNeed");
    registry.Register<UpgradeStatNeed>("QuestEngine.UpgradeStatNeed");
    registry.Register<NeedsAggregator>("QuestEngine.NeedsAggregator");
    registry.Register<FillStatAgregator>("QuestEngine.FillStatAgregator");
    registry.Register<UpgradeStatAgregator>("QuestEngine.UpgradeStatAgregator");
    // This type is abstract, like ANeed and NeedsAggregator: it has pure virtual methods, so only
    // its subclasses can be instantiated.
    registry.Register<AllyRoomAggregator>("QuestEngine.AllyRoomAggregator");
    registry.Register<TameAllyAggregator>("QuestEngine.TameAllyAggregator");
    registry.Register<MakeChildAggregator>("QuestEngine.MakeChildAggregator");
    registry.Register<UpgradeStatValidator>("QuestEngine.UpgradeStatValidator");
}

} // namespace QuestEngine
