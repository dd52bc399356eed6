#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/tools/SceneEventName.h"
#include "engine/media/AudioClip.h"

namespace GameCore {

using SceneEventAudioClip = Engine::SceneEvent<Engine::AudioClip*>;

class GameEventListenerAudioClip;

/// A game event carrying an audio clip.
class GameEventAudioClip : public TypedGameEvent<GameEventListenerAudioClip, Engine::AudioClip*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventAudioClip>& t) { DescribeEvent(t); }
};

/// Hears an audio clip event; the standard typed listener.
class GameEventListenerAudioClip : public StandardGameEventListener<GameEventAudioClip, Engine::AudioClip*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerAudioClip>& t) { DescribeStandard(t); }
};

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventAudioClip);
