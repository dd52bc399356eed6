#pragma once

#include "GameCore/events/TypedGameEvent.h"
#include "GameCore/references/AudioClipRuntimeSet.h"
#include "GameCore/tools/SceneEventName.h"

namespace GameCore {

using SceneEventAudioClipRuntimeSet = Engine::SceneEvent<AudioClipRuntimeSet*>;

class GameEventListenerAudioClipRuntimeSet;

/// A game event carrying a set of audio clips.
class GameEventAudioClipRuntimeSet
    : public TypedGameEvent<GameEventListenerAudioClipRuntimeSet, AudioClipRuntimeSet*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventAudioClipRuntimeSet>& t) { DescribeEvent(t); }
};

/// Hears an audio clip set event; the standard typed listener.
class GameEventListenerAudioClipRuntimeSet
    : public StandardGameEventListener<GameEventAudioClipRuntimeSet, AudioClipRuntimeSet*> {
public:
    static void Describe(Engine::TypeBuilder<GameEventListenerAudioClipRuntimeSet>& t) {
        DescribeStandard(t);
    }
};

} // namespace GameCore

GAMECORE_SCENE_EVENT_NAME(GameCore::SceneEventAudioClipRuntimeSet);
