#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// Steps the pitch of its entity's audio source up or down, so that a run of sounds (icons landing
/// one after the other) climbs or falls.
class SoundPitcher : public Engine::Component {
public:
    [[nodiscard]] int StepCout() const { return stepCount; }
    /// Stores `count` and sets `pitchStep` to 2 / `count`, so that `count` steps span two octaves of
    /// pitch. A count of 0 or less is refused with an error (the step would be infinite or negative).
    void SetStepCout(int count);
    /// The source's pitch (1 without a source).
    [[nodiscard]] float pitch() const;
    void SetPitch(float value);
    void UpPitch() { SetPitch(pitch() + pitchStep); }
    void DownPitch() { SetPitch(pitch() - pitchStep); }
    void ResetPitch() { SetPitch(1); }
    /// Plays `clip` once on the source, over whatever else plays.
    void Play(Engine::AudioClip* clip);

    Engine::Ref<Engine::AudioSource> _source;
    float pitchStep = 1;
    int stepCount = 0;

    static void Describe(Engine::TypeBuilder<SoundPitcher>& t);

protected:
    /// Takes the entity's audio source.
    void Awake() override;
};

} // namespace QuestEngine
