/*
 * Moves the pitch of an audio source in equal steps and plays clips on it. The step count fixes
 * the step size, and each step up or down reads the source's current pitch and writes it back
 * shifted. The source alone holds the pitch, so a change made to it elsewhere carries into the
 * next step.
 */
#include "missions/rewards/SoundPitcher.h"

#include "engine/log/Log.h"

#include <string>

namespace QuestEngine {

void SoundPitcher::Awake() {
    if (!_source) _source = GetComponent<Engine::AudioSource>();
}

void SoundPitcher::SetStepCout(int count) {
    // Tested before either field is written, so a refused count leaves the old count and step as a
    // matching pair.
    if (count <= 0) {
        Engine::Log::Error("SoundPitcher: a step count of " + std::to_string(count) +
                               " is refused; it needs 1 or more. The pitch step stays " +
                               std::to_string(pitchStep) + ".",
                           this);
        return;
    }
    stepCount = count;
    // A count of 10 gives a step of 0.2, so ten steps up from 1 arrive at about 3.
    pitchStep = 2.0f / static_cast<float>(count);
}

float SoundPitcher::pitch() const {
    const Engine::AudioSource* source = _source.get();
    // Without a source the reading stays 1 and `SetPitch` drops its value, so stepping has no
    // effect.
    return source ? source->pitch() : 1.0f;
}

void SoundPitcher::SetPitch(float value) {
    if (Engine::AudioSource* source = _source.get()) source->SetPitch(value);
}

void SoundPitcher::Play(Engine::AudioClip* clip) {
    Engine::AudioSource* source = _source.get();
    if (source && clip) source->PlayOneShot(clip);
}

void SoundPitcher::Describe(Engine::TypeBuilder<SoundPitcher>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _source);
    ENGINE_FIELD(t, pitchStep);
    ENGINE_FIELD(t, stepCount);
    t.Property("StepCout", &SoundPitcher::SetStepCout);
    t.Property("pitch", &SoundPitcher::SetPitch);
    t.Operation("UpPitch", &SoundPitcher::UpPitch);
    t.Operation("DownPitch", &SoundPitcher::DownPitch);
    t.Operation("ResetPitch", &SoundPitcher::ResetPitch);
    t.Operation<Engine::AudioClip*>("Play", &SoundPitcher::Play);
}

} // namespace QuestEngine
