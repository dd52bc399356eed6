/*
 * Makes the Logic enum and the condition, resolver and mask types known to the type registry under
 * text names, in a single pass. Each entry pairs a C++ type with a handwritten string, and the
 * compiler does not check that the two agree. Renaming a class therefore leaves its registered
 * name as it was until the string is edited too. The enum comes first, and ADetectionMask precedes
 * the masks whose Describe names it as their base.
 */
#include "GameCore/conditions/RegisterConditions.h"

#include "GameCore/conditions/ACondition.h"
#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/conditions/AndCondition.h"
#include "GameCore/conditions/AndLogic.h"
#include "GameCore/conditions/BoolEventCondition.h"
#include "GameCore/conditions/BoolVariabaleCondition.h"
#include "GameCore/conditions/ConditionComponent.h"
#include "GameCore/conditions/DateTimeLessNowInTimeSpanIntervalCondition.h"
#include "GameCore/conditions/FloatEventCondition.h"
#include "GameCore/conditions/FloatLessEventCondition.h"
#include "GameCore/conditions/FloatMoreCondition.h"
#include "GameCore/conditions/FloatMoreEventCondition.h"
#include "GameCore/conditions/IntEqualseCondition.h"
#include "GameCore/conditions/IntLessCondition.h"
#include "GameCore/conditions/IntMoreCondition.h"
#include "GameCore/conditions/InternetReachabilityCondition.h"
#include "GameCore/conditions/LayerDetectionMask.h"
#include "GameCore/conditions/LayerTagDetectionMask.h"
#include "GameCore/conditions/LayersTagsDetectionMask.h"
#include "GameCore/conditions/Logic.h"
#include "GameCore/conditions/LogicCondition.h"
#include "GameCore/conditions/LogicDetectionMask.h"
#include "GameCore/conditions/LogicResover.h"
#include "GameCore/conditions/OrLogic.h"
#include "GameCore/conditions/TagDetectionMask.h"
#include "GameCore/conditions/TimeSpanIsZeroCondition.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

void RegisterConditions(Engine::TypeRegistry& registry) {
    // The texts keep the enumerators' own spelling, including the capitals of OR. A further
    // enumerator would need its own pair here and its own branch in the masks: LogicDetectionMask
    // answers false for any other value, while LayersTagsDetectionMask falls back to the layer
    // test alone.
    registry.RegisterEnum<Logic>("GameCore.Logic", {{"And", Logic::And}, {"OR", Logic::OR}});
    registry.Register<ACondition>("GameCore.ACondition");
    registry.Register<BoolVariabaleCondition>("GameCore.BoolVariabaleCondition");
    registry.Register<FloatMoreCondition>("GameCore.FloatMoreCondition");
    registry.Register<IntEqualseCondition>("GameCore.IntEqualseCondition");
    registry.Register<IntLessCondition>("GameCore.IntLessCondition");
    registry.Register<IntMoreCondition>("GameCore.IntMoreCondition");
    registry.Register<TimeSpanIsZeroCondition>("GameCore.TimeSpanIsZeroCondition");
    registry.Register<DateTimeLessNowInTimeSpanIntervalCondition>(
        "GameCore.DateTimeLessNowInTimeSpanIntervalCondition");
    registry.Register<InternetReachabilityCondition>("GameCore.InternetReachabilityCondition");
    // A plain struct rather than an asset or component: its Describe lists two fields and names no
    // base type.
    registry.Register<LogicCondition>("GameCore.LogicCondition");
    registry.Register<AndCondition>("GameCore.AndCondition");
    registry.Register<ConditionComponent>("GameCore.ConditionComponent");
    registry.Register<FloatEventCondition>("GameCore.FloatEventCondition");
    registry.Register<BoolEventCondition>("GameCore.BoolEventCondition");
    registry.Register<FloatLessEventCondition>("GameCore.FloatLessEventCondition");
    registry.Register<FloatMoreEventCondition>("GameCore.FloatMoreEventCondition");
    // Abstract, since Resolve and Result are pure virtual; only types that implement both can be
    // instantiated.
    registry.Register<LogicResover>("GameCore.LogicResover");
    registry.Register<AndLogic>("GameCore.AndLogic");
    registry.Register<OrLogic>("GameCore.OrLogic");
    registry.Register<ADetectionMask>("GameCore.ADetectionMask");
    registry.Register<LayerDetectionMask>("GameCore.LayerDetectionMask");
    registry.Register<TagDetectionMask>("GameCore.TagDetectionMask");
    registry.Register<LayerTagDetectionMask>("GameCore.LayerTagDetectionMask");
    registry.Register<LayersTagsDetectionMask>("GameCore.LayersTagsDetectionMask");
    registry.Register<LogicDetectionMask>("GameCore.LogicDetectionMask");
}

} // namespace GameCore
