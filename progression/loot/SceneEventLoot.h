#pragma once

#include "GameCore/tools/SceneEventName.h"
#include "engine/events/SceneEvent.h"

namespace QuestEngine {

class Loot;

/// An authored scene event with a loot kind.
using SceneEventLoot = Engine::SceneEvent<Loot*>;

} // namespace QuestEngine

GAMECORE_SCENE_EVENT_NAME(QuestEngine::SceneEventLoot);
