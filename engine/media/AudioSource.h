#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Plays clips. Nothing is heard: the source tracks how far each sound has played, in unscaled
/// (real) seconds times |pitch|, so a paused game (time scale 0) keeps its sounds running as a
/// device would. The AudioSystem advances playing sources once per frame, after routines; a sound
/// started during a frame starts counting from the next one.
///
/// A source is playing while its clip has not reached its end (a looping clip never does) or while
/// a one-shot still sounds. Disabling the source stops everything; a disabled source does not play.
class AudioSource : public Component {
public:
    /// A sound of `PlayOneShot`, sounding until its clip's length has elapsed.
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        float position = 0;     // seconds into the clip
        int64_t startFrame = 0; // the frame it started in, which does not count
    };

    [[nodiscard]] AudioClip* clip() const { return clip_.get(); }
    /// Sets the clip for `Play`; a playing clip stops (as changing the record on a device would).
    void SetClip(AudioClip* clip);
    /// 0..1, clamped.
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);
    /// -3..3, clamped; the play speed (2 ends a clip in half its length; 0 holds it).
    [[nodiscard]] float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Plays the clip when the source becomes live.
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    /// 0 (2D) .. 1 (fully 3D), clamped.
    [[nodiscard]] float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);

    /// Plays the clip from its start (restarting it when playing). Logs a warning and does nothing
    /// without a clip or on a source that is not live.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Plays `clip` once at `volumeScale` × volume, over whatever else plays; the clip of the source is
    /// not changed. Null is logged and ignored. Not live: a warning, nothing plays.
    void PlayOneShot(AudioClip* clip, float volumeScale);
    /// `PlayOneShot` at volume scale 1.
    void PlayOneShot(AudioClip* clip) { PlayOneShot(clip, 1); }

    /// Whether the clip or a one-shot still sounds.
    [[nodiscard]] bool isPlaying() const;
    /// Seconds into the clip (0 when stopped).
    [[nodiscard]] float time() const { return position_; }
    /// The one-shots that still sound, oldest first.
    [[nodiscard]] const std::vector<OneShot>& oneShots() const { return oneShots_; }
    /// How many one-shots this source was asked to play so far.
    [[nodiscard]] int oneShotCount() const { return oneShotCount_; }

    /// Advances the sounds by `seconds` of real time (called by the AudioSystem); false once nothing
    /// sounds, which drops the source from the system.
    bool Advance(float seconds);

    static void Describe(TypeBuilder<AudioSource>& t) {
        t.Base<Component>();
        t.Field("clip", &AudioSource::clip_);
        t.Field("volume", &AudioSource::volume_);
        t.Field("pitch", &AudioSource::pitch_);
        t.Field("loop", &AudioSource::loop_);
        t.Field("playOnAwake", &AudioSource::playOnAwake_);
        t.Field("spatialBlend", &AudioSource::spatialBlend_);
        t.Operation("Play", &AudioSource::Play);
        t.Operation("Stop", &AudioSource::Stop);
        t.Operation<AudioClip*>("PlayOneShot",
                                static_cast<void (AudioSource::*)(AudioClip*)>(&AudioSource::PlayOneShot));
        t.Operation<AudioClip*, float>(
            "PlayOneShot", static_cast<void (AudioSource::*)(AudioClip*, float)>(&AudioSource::PlayOneShot));
        t.Property("clip", &AudioSource::SetClip);
        t.Property("volume", &AudioSource::SetVolume);
        t.Property("pitch", &AudioSource::SetPitch);
        t.Property("loop", &AudioSource::SetLoop);
    }

    void OnValidate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what);
    void Schedule();

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;

    bool playing_ = false;   // the clip was played and not stopped (it may have reached its end)
    float position_ = 0;     // seconds into the clip
    int64_t startFrame_ = 0; // the frame Play last ran in, which does not count
    bool scheduled_ = false; // listed by the AudioSystem
    std::vector<OneShot> oneShots_;
    int oneShotCount_ = 0;
};

} // namespace Engine
