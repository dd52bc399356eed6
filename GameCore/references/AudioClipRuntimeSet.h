/*
 * Specialises the object runtime set for audio clips, supplying the events it announces changes
 * with and the type name its log prints.
 */
#pragma once

#include "GameCore/events/GameEventAudioClip.h"
#include "GameCore/references/ObjectRuntimeSet.h"
#include "engine/media/AudioClip.h"

namespace GameCore {

/// A set of audio clips.
class AudioClipRuntimeSet : public ObjectRuntimeSet<Engine::AudioClip> {
public:
    // `Add` raises this after appending, so a listener already finds the clip.
    SceneEventAudioClip& OnAddComplete() override { return onAddComplete; }
    SceneEventAudioClip& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventAudioClip onAddComplete;
    SceneEventAudioClip onRemoveComplete;
    static void Describe(Engine::TypeBuilder<AudioClipRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "AudioClip"; }
};

} // namespace GameCore
