#include "GameCore/GameCoreTypes.h"

#include "GameCore/actions/RegisterActions.h"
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
#include "GameCore/conditions/LogicDetectionMask.h"
#include "GameCore/conditions/OrLogic.h"
#include "GameCore/conditions/TagDetectionMask.h"
#include "GameCore/conditions/TimeSpanIsZeroCondition.h"
#include "GameCore/events/GameEventAgent.h"
#include "GameCore/events/GameEventAudioClip.h"
#include "GameCore/events/GameEventAudioClipRuntimeSet.h"
#include "GameCore/events/GameEventBool.h"
#include "GameCore/events/GameEventCollision.h"
#include "GameCore/events/GameEventFloat.h"
#include "GameCore/events/GameEventGraphic.h"
#include "GameCore/events/GameEventInt.h"
#include "GameCore/events/GameEventListener.h"
#include "GameCore/events/LifecycleSceneEvents.h"
#include "GameCore/events/StandardGameEvents.h"
#include "GameCore/pool/RegisterPool.h"
#include "GameCore/references/AgentRuntimeSet.h"
#include "GameCore/references/AudioClipRuntimeSet.h"
#include "GameCore/references/References.h"
#include "GameCore/references/RuntimeSets.h"
#include "GameCore/selectors/SceneTime.h"
#include "GameCore/selectors/Selectors.h"
#include "GameCore/selectors/StringSceneEventSelector.h"
#include "GameCore/selectors/StringStringSelector.h"
#include "GameCore/selectors/Vector2ActionSelector.h"
#include "GameCore/tools/DebugLogSettings.h"
#include "GameCore/tools/DebugLogger.h"
#include "GameCore/tools/FPSCounter.h"
#include "GameCore/variables/BoolVariable.h"
#include "GameCore/variables/ColorVariable.h"
#include "GameCore/variables/CustomDateTime.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/FloatVariable.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "GameCore/variables/RigidbodyVariable.h"
#include "GameCore/variables/StringVariable.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "GameCore/variables/Vector3Variable.h"
#include "engine/reflect/TypeRegistry.h"

namespace GameCore {

namespace {

void RegisterVariables(Engine::TypeRegistry& registry) {
    Engine::TypeBuilder<ASavableVariable>(registry.Register<ASavableVariable>("GameCore.ASavableVariable"),
                                          registry)
        .Base<Engine::Asset>();
    Engine::TypeBuilder<EnumScriptable>(registry.Register<EnumScriptable>("GameCore.EnumScriptable"),
                                        registry)
        .Base<Engine::Asset>();
    registry.Register<CustomDateTime>("GameCore.CustomDateTime");
    registry.Register<CustomTimeSpan>("GameCore.CustomTimeSpan");
    registry.Register<IntVariable>("GameCore.IntVariable");
    registry.Register<FloatVariable>("GameCore.FloatVariable");
    registry.Register<BoolVariable>("GameCore.BoolVariable");
    registry.Register<StringVariable>("GameCore.StringVariable");
    registry.Register<ColorVariable>("GameCore.ColorVariable");
    registry.Register<Vector3Variable>("GameCore.Vector3Variable");
    registry.Register<DateTimeVariable>("GameCore.DateTimeVariable");
    registry.Register<TimeSpanVariable>("GameCore.TimeSpanVariable");
    registry.Register<TransformVariable>("GameCore.TransformVariable");
    registry.Register<RectTransformVariable>("GameCore.RectTransformVariable");
    registry.Register<RigidbodyVariable>("GameCore.RigidbodyVariable");
}

void RegisterReferences(Engine::TypeRegistry& registry) {
    registry.Register<BoolReference>("GameCore.BoolReference");
    registry.Register<IntReference>("GameCore.IntReference");
    registry.Register<FloatReference>("GameCore.FloatReference");
    registry.Register<StringReference>("GameCore.StringReference");
    registry.Register<Vector3Reference>("GameCore.Vector3Reference");
    registry.Register<TransformReference>("GameCore.TransformReference");
    registry.Register<RectTransformReference>("GameCore.RectTransformReference");
    registry.Register<IntRuntimeSet>("GameCore.IntRuntimeSet");
    registry.Register<FloatRuntimeSet>("GameCore.FloatRuntimeSet");
    registry.Register<ColorRuntimeSet>("GameCore.ColorRuntimeSet");
    registry.Register<BoolVariableRuntimeSet>("GameCore.BoolVariableRuntimeSet");
    registry.Register<IntVariableRuntimeSet>("GameCore.IntVariableRuntimeSet");
    registry.Register<TransformRuntimeSet>("GameCore.TransformRuntimeSet");
    registry.Register<TransformRuntimeSetValueSetter>("GameCore.TransformRuntimeSetValueSetter");
    registry.Register<AudioClipRuntimeSet>("GameCore.AudioClipRuntimeSet");
    registry.Register<QuestEngine::AgentRuntimeSet>("QuestEngine.AgentRuntimeSet");
}

void RegisterEvents(Engine::TypeRegistry& registry) {
    registry.Register<GameEvent>("GameCore.GameEvent");
    registry.Register<GameEventListener>("GameCore.GameEventListener");
    registry.Register<GameEventBool>("GameCore.GameEventBool");
    registry.Register<GameEventListernerBool>("GameCore.GameEventListernerBool");
    registry.Register<GameEventFloat>("GameCore.GameEventFloat");
    registry.Register<GameEventListenerFloat>("GameCore.GameEventListenerFloat");
    registry.Register<GameEventInt>("GameCore.GameEventInt");
    registry.Register<GameEventListernerInt>("GameCore.GameEventListernerInt");
    registry.Register<GameEventString>("GameCore.GameEventString");
    registry.Register<GameEventListenerString>("GameCore.GameEventListenerString");
    registry.Register<GameEventStringBoolean>("GameCore.GameEventStringBoolean");
    registry.Register<GameEventListenerStringBoolean>("GameCore.GameEventListenerStringBoolean");
    registry.Register<GameEventStringFloat>("GameCore.GameEventStringFloat");
    registry.Register<GameEventListenerStringFloat>("GameCore.GameEventListenerStringFloat");
    registry.Register<GameEventStringInt>("GameCore.GameEventStringInt");
    registry.Register<GameEventListenerStringInt>("GameCore.GameEventListenerStringInt");
    registry.Register<GameEventTransform>("GameCore.GameEventTransform");
    registry.Register<GameEventListenerTransform>("GameCore.GameEventListenerTransform");
    registry.Register<GameEventVector2>("GameCore.GameEventVector2");
    registry.Register<GameEventListenerVector2>("GameCore.GameEventListenerVector2");
    registry.Register<GameEventEntity>("GameCore.GameEventEntity");
    registry.Register<GameEventListenerEntity>("GameCore.GameEventListenerEntity");
    registry.Register<GameEventEntityEntity>("GameCore.GameEventEntityEntity");
    registry.Register<GameEventListenerEntityEntity>("GameCore.GameEventListenerEntityEntity");
    registry.Register<GameEventGameEvent>("GameCore.GameEventGameEvent");
    registry.Register<GameEventListenerGameEvent>("GameCore.GameEventListenerGameEvent");
    registry.Register<GameEventAudioClip>("GameCore.GameEventAudioClip");
    registry.Register<GameEventListenerAudioClip>("GameCore.GameEventListenerAudioClip");
    registry.Register<GameEventAudioClipRuntimeSet>("GameCore.GameEventAudioClipRuntimeSet");
    registry.Register<GameEventListenerAudioClipRuntimeSet>("GameCore.GameEventListenerAudioClipRuntimeSet");
    registry.Register<GameEventGraphic>("GameCore.GameEventGraphic");
    registry.Register<GameEventListenerGraphic>("GameCore.GameEventListenerGraphic");
    registry.Register<GameEventCollision>("GameCore.GameEventCollision");
    registry.Register<GameEventListenerCollision>("GameCore.GameEventListenerCollision");
    registry.Register<QuestEngine::GameEventAgent>("QuestEngine.GameEventAgent");
    registry.Register<QuestEngine::GameEventListenerAgent>("QuestEngine.GameEventListenerAgent");
    registry.Register<OnAwakeSceneEvent>("GameCore.OnAwakeSceneEvent");
    registry.Register<OnStartSceneEvent>("GameCore.OnStartSceneEvent");
    registry.Register<OnEnableSceneEvent>("GameCore.OnEnableSceneEvent");
    registry.Register<OnDisabeSceneEvent>("GameCore.OnDisabeSceneEvent");
    registry.Register<OnEnableOnDisableSceneEvent>("GameCore.OnEnableOnDisableSceneEvent");
    registry.Register<OnStartOnAwakeActions>("GameCore.OnStartOnAwakeActions");
    registry.Register<ComponentSingleCallEvents>("GameCore.ComponentSingleCallEvents");
    registry.Register<OnApplicationPauseSceneEvent>("GameCore.OnApplicationPauseSceneEvent");
    registry.Register<OnClickSceneEvent>("GameCore.OnClickSceneEvent");
    registry.Register<SceneEventRaiser>("GameCore.SceneEventRaiser");
}

void RegisterSelectors(Engine::TypeRegistry& registry) {
    Engine::TypeBuilder<ASelectorAsset>(registry.Register<ASelectorAsset>("GameCore.ASelectorAsset"),
                                        registry)
        .Base<Engine::Asset>();
    registry.Register<StringStringTypeData>("GameCore.StringStringTypeData");
    registry.Register<StringStringSelector>("GameCore.StringStringSelector");
    registry.Register<Vector2SceneEventTypeData>("GameCore.Vector2SceneEventTypeData");
    registry.Register<Vector2ActionSelector>("GameCore.Vector2ActionSelector");
    registry.Register<StringSceneEventTypeData>("GameCore.StringSceneEventTypeData");
    registry.Register<StringSceneEventSelector>("GameCore.StringSceneEventSelector");
    registry.Register<Selectors>("GameCore.Selectors");
    registry.Register<SceneTime>("GameCore.SceneTime");
}

void RegisterTools(Engine::TypeRegistry& registry) {
    registry.Register<DebugLogSettings>("GameCore.DebugLogSettings");
    registry.Register<DebugLogger>("GameCore.DebugLogger");
    registry.Register<DebugUtils::FPSCounter>("GameCore.DebugUtils.FPSCounter");
}

void RegisterConditions(Engine::TypeRegistry& registry) {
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
    registry.Register<LogicCondition>("GameCore.LogicCondition");
    registry.Register<AndCondition>("GameCore.AndCondition");
    registry.Register<ConditionComponent>("GameCore.ConditionComponent");
    registry.Register<FloatEventCondition>("GameCore.FloatEventCondition");
    registry.Register<BoolEventCondition>("GameCore.BoolEventCondition");
    registry.Register<FloatLessEventCondition>("GameCore.FloatLessEventCondition");
    registry.Register<FloatMoreEventCondition>("GameCore.FloatMoreEventCondition");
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

} // namespace

void RegisterGameCoreTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterVariables(registry);
    RegisterEvents(registry);
    RegisterReferences(registry);
    RegisterSelectors(registry);
    RegisterTools(registry);
    RegisterConditions(registry);
    RegisterPool(registry);
    RegisterActions(registry);
}

} // namespace GameCore
