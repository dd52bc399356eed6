#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Where a particle system emits from.
struct ParticleShapeModule {
    float radius = 1; // world units
    float angle = 25; // cone half-angle, degrees

    static void Describe(TypeBuilder<ParticleShapeModule>& t) {
        ENGINE_FIELD(t, radius);
        ENGINE_FIELD(t, angle);
    }
};

/// Emits particles. No particle is simulated; the system keeps its settings and whether it plays:
/// from Play until Stop, or, when it does not loop, until `duration` seconds (scaled) have passed.
class ParticleSystem : public Component {
public:
    /// Starts (or restarts) emitting from time 0. On a system that is not live it only logs a warning.
    void Play();
    /// Stops emitting; time goes back to 0.
    void Stop();

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isStopped() const { return !playing_; }
    /// Seconds since Play (scaled; within a loop when looping).
    [[nodiscard]] float time() const { return time_; }

    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0.05f ? 0.05f : seconds; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    /// The emission shape; writable in place (`shape().radius = 2`).
    [[nodiscard]] ParticleShapeModule& shape() { return shape_; }
    [[nodiscard]] const ParticleShapeModule& shape() const { return shape_; }

    static void Describe(TypeBuilder<ParticleSystem>& t) {
        t.Base<Component>();
        t.Field("playOnAwake", &ParticleSystem::playOnAwake_);
        t.Field("loop", &ParticleSystem::loop_);
        t.Field("duration", &ParticleSystem::duration_);
        t.Field("shape", &ParticleSystem::shape_);
        t.Operation("Play", &ParticleSystem::Play);
        t.Operation("Stop", &ParticleSystem::Stop);
    }

    void OnValidate() override { SetDuration(duration_); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    bool playOnAwake_ = true;
    bool loop_ = true;
    float duration_ = 5; // seconds, at least 0.05
    ParticleShapeModule shape_;
    bool playing_ = false;
    float time_ = 0;
};

} // namespace Engine
