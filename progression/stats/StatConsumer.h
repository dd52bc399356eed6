#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/references/FloatReference.h"
#include "engine/core/Component.h"
#include "progression/stats/StatType.h"

namespace QuestEngine {

/// Drains a stat: every `consume_time` seconds of scaled time it subtracts `consumeValue`, or, when the
/// stat is already empty, raises `_onStatEmpty` instead (once per period).
class StatConsumer : public Engine::Component {
public:
    // What every frame reads comes first, next to the component's own fields.
    Engine::Ref<StatType> _stat;
    float elapsedTime = 0;                       ///< seconds since the last consumption (run-time)
    GameCore::FloatReference consume_time{1.0f}; ///< seconds between consumptions
    GameCore::FloatReference consumeValue{1.0f}; ///< amount per consumption
    GameCore::SceneEventVoid _onStatEmpty;

    static void Describe(Engine::TypeBuilder<StatConsumer>& t);

protected:
    void Start() override;
    void Update() override;
};

} // namespace QuestEngine
