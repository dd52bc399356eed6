#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace QuestEngine {

/// A finished rewarded video: the reward amount and the reward's name as the ads SDK reports them.
using SceneEventRewardedVideo = Engine::SceneEvent<double, std::string>;

} // namespace QuestEngine

GAMECORE_SCENE_EVENT_NAME(QuestEngine::SceneEventRewardedVideo);
