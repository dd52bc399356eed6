#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameCore {

/// A light particle emitter for UI: a fixed pool of image entities under its own transform, flown one
/// by one from its origin in a cone around `EmissionDirection`.
///
/// States: idle, emitting (`IsPlaying`), draining (particles still flying after the emission ended).
/// The pool holds 1 + `Lifetime` x `EmissionsPerSecond` x 1.1 particles (56 with the defaults), is
/// used from its end, and never grows: an emission whose slot is still flying is skipped. Time is
/// counted once per frame, at the end of the frame. Disabling stops every flight and destroys the pool;
/// the next enable builds a new one (and plays only when asked).
class UIParticleSystem : public Engine::Component {
public:
    /// Builds the pool unless one exists.
    void Init();
    /// Builds the pool when needed and (re)starts the emission.
    void Play();
    /// Tears everything down as disabling does, then builds a fresh pool; the emitter is idle after it.
    void Reset();
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
    /// Seconds of emission so far.
    [[nodiscard]] float Playtime() const { return playtime_; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Image>>& ParticlePool() const { return pool_; }
    [[nodiscard]] int ParticlePoolPointer() const { return pointer_; }

    Engine::Ref<Engine::Sprite> Particle;
    float Duration = 5; // seconds of emission when not looping
    bool Looping = true;
    bool _useRandomLifeTime = false;
    Engine::Vector2 _lifeTimeBetween = Engine::Vector2(1, 1);
    float Lifetime = 5; // seconds
    bool _useRandomSpeed = false;
    Engine::Vector2 _speedBetween = Engine::Vector2(1, 1);
    float Speed = 5; // units per frame along the direction
    float Size = 1;
    bool _useRandomSize = false;
    Engine::Vector2 _sizeBetween = Engine::Vector2(1, 1);
    float Rotation = 0; // degrees per second of life about the view axis
    bool PlayOnAwake = true;
    float Gravity = -9.81f;
    float EmissionsPerSecond = 10;
    Engine::Vector2 EmissionDirection = Engine::Vector2(0, 1);
    float EmissionAngle = 90; // cone width in degrees
    Engine::Gradient ColorOverLifetime;
    Engine::AnimationCurve SizeOverLifetime = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve SpeedOverLifetime = Engine::AnimationCurve::Constant(0, 1, 1);

    static void Describe(Engine::TypeBuilder<UIParticleSystem>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Emission();
    void Emit();
    Engine::Routine Flight(Engine::Ref<Engine::Image> particle);
    // Stops every routine and destroys the pool.
    void TearDown();

    bool isPlaying_ = false;
    float playtime_ = 0;
    std::vector<Engine::Ref<Engine::Image>> pool_;
    int pointer_ = 0;
    Engine::RoutineHandle emission_;
};

} // namespace GameCore
