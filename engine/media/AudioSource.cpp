/*
 * Tracks how far a source's clip and its one-shots have played. Play and PlayOneShot note the
 * start frame and hand the source to the AudioSystem through Schedule; Advance then moves the
 * positions on until nothing sounds and it returns false. scheduled_ mirrors that listing, so the
 * source is added once however many sounds start.
 */
#include "engine/media/AudioSource.h"

#include "engine/log/Log.h"
#include "engine/media/internal/AudioSystem.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.get()) return;
    clip_ = Ref<AudioClip>(clip);
    // Only the clip's own playback ends here; one-shots sound on.
    playing_ = false;
    position_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::OnValidate() {
    SetVolume(volume_);
    SetPitch(pitch_);
    SetSpatialBlend(spatialBlend_);
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("Can not ") + what + " on " + ToString() +
                     ": the source is disabled or its entity is inactive. Enable it first.",
                 this);
    return false;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning(ToString() + " has no clip to play. Set its clip first.", this);
        return;
    }
    if (!CanPlay("play")) return;
    playing_ = true;
    position_ = 0;
    startFrame_ = Time::frameCount();
    Schedule();
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0;
    // scheduled_ stays set because the source is still listed: clearing it here would let a Play
    // before the next Advance add it a second time.
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on " + ToString() + " was given no clip; nothing plays.", this);
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    oneShots_.push_back(OneShot{Ref<AudioClip>(clip), volumeScale, 0, Time::frameCount()});
    ++oneShotCount_;
    Schedule();
}

bool AudioSource::isPlaying() const {
    const AudioClip* clip = clip_.get();
    const bool clipSounds = playing_ && clip && (loop_ || position_ < clip->length());
    return clipSounds || !oneShots_.empty();
}

bool AudioSource::Advance(float seconds) {
    const int64_t frame = Time::frameCount();
    // The absolute value makes pitch -2 run through a clip as fast as 2.
    const float played = seconds * std::fabs(pitch_);
    if (const AudioClip* clip = clip_.get(); playing_ && clip && frame > startFrame_) {
        position_ += played;
        const float length = clip->length();
        if (position_ >= length) {
            // The overshoot carries into the next round: a looping 1.5 s clip that reaches 1.8
            // goes on at 0.3. The length test keeps fmod from a zero divisor, which would give
            // NaN.
            if (loop_ && length > 0)
                position_ = std::fmod(position_, length);
            else if (!loop_)
                playing_ = false, position_ = 0;
        }
    }
    std::erase_if(oneShots_, [&](OneShot& shot) {
        const AudioClip* clip = shot.clip.get();
        // A clip that is gone has no length to measure against, so its one-shot is dropped.
        if (!clip) return true;
        if (frame > shot.startFrame) shot.position += played;
        return shot.position >= clip->length();
    });
    scheduled_ = isPlaying();
    return scheduled_;
}

void AudioSource::Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    Runtime::Current().System<AudioSystem>().Add(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
