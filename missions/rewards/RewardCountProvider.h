#pragma once

#include "GameCore/events/SceneEventInt.h"
#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardType.h"

namespace QuestEngine {

/// Tells the experience part of the last reward to displays (the mission box's experience drain).
/// The experience itself is credited by the flying icons through its reward type; wiring this
/// event to anything that adds experience again would credit it twice.
class RewardCountProvider : public Engine::Component {
public:
    /// Raises `_sendCountReward` with the count of each entry of `_lastReward` whose type is `_epxType`.
    void OnGerReward();

    Engine::Ref<RewardCountRuntimeSet> _lastReward;
    Engine::Ref<RewardType> _epxType;
    GameCore::SceneEventInt _sendCountReward;

    static void Describe(Engine::TypeBuilder<RewardCountProvider>& t);
};

} // namespace QuestEngine
