/*
 * Emits UI images from a preallocated pool by means of coroutines. `Play` starts `Emission`, which
 * turns frame time into `Emit` calls; each call advances to the next slot and, if its entity is
 * inactive, starts a `Flight` that activates, moves and finally deactivates it. The active flag of
 * the entity is therefore what marks a slot as taken. Disabling and `Reset` share `TearDown`,
 * which stops the routines before it destroys the pool.
 */
#include "GameCore/tweens/UIParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace GameCore {

namespace {
// Frame times add up with tiny drifts; a boundary within this many seconds counts as reached.
constexpr double kTimeTolerance = 1e-6;

float Pick(bool random, const Engine::Vector2& between, float single) {
    return random ? Engine::Random::Range(between.x, between.y) : single;
}
} // namespace

void UIParticleSystem::Awake() {
    if (PlayOnAwake) Play();
}

void UIParticleSystem::OnEnable() {
    // The pool may already exist, built by a `Play` from `Awake`.
    if (pool_.empty()) Init();
}

void UIParticleSystem::OnDisable() {
    TearDown();
}

void UIParticleSystem::Init() {
    if (!pool_.empty()) return;
    pointer_ = 0;
    // At least one slot, also for a zero or negative lifetime or rate.
    const int count = std::max(1, static_cast<int>(1 + Lifetime * EmissionsPerSecond * 1.1f));
    // The count is truncated: a lifetime of 0.5 at 3 per second gives 2.65, hence 2 slots. It
    // follows `Lifetime`, not `_lifeTimeBetween`.
    pool_.reserve(count);
    for (int k = 0; k < count; ++k) {
        Engine::Entity* entity = Engine::Entity::CreateWith<Engine::RectTransform>(
            Engine::Format("Particle_{0}", k), &this->entity());
        // Inactive means free: `Emit` would take an active entity for a particle in flight and
        // pass over it.
        entity->SetActive(false);
        auto* image = entity->AddComponent<Engine::Image>();
        image->SetSprite(Particle.get());
        image->SetRaycastTarget(false);
        entity->transform().SetLocalRotation(Engine::Quaternion::identity());
        entity->transform().SetLocalPosition(Engine::Vector3::zero());
        pool_.emplace_back(image);
    }
}

void UIParticleSystem::Play() {
    if (pool_.empty()) Init();
    // A second Play restarts the emission rather than running two at once.
    if (emission_) StopRoutine(emission_);
    // Raised before the routine starts, because `Emission` tests it in its loop condition and
    // would end at a check made while it is down.
    isPlaying_ = true;
    emission_ = StartRoutine(Emission());
    if (!emission_) isPlaying_ = false;
}

void UIParticleSystem::Reset() {
    TearDown();
    Init();
}

void UIParticleSystem::TearDown() {
    // Covers the flights as well as the emission, so none is left running when the images are
    // destroyed.
    StopAllRoutines();
    emission_ = {};
    isPlaying_ = false;
    for (const Engine::Ref<Engine::Image>& particle : pool_)
        if (Engine::Image* image = particle.get()) Engine::DestroyImmediate(&image->entity());
    pool_.clear();
    pointer_ = 0;
}

Engine::Routine UIParticleSystem::Emission() {
    playtime_ = 0;
    double playtime = 0;
    double timer = 0;
    // With a `Duration` of 5, a sum of 4.9999995 already counts as reached and no extra frame is
    // spent.
    while (isPlaying_ && (Looping || playtime + kTimeTolerance < Duration)) {
        co_await Engine::EndOfFrame();
        const float dt = Engine::Time::deltaTime();
        playtime += dt;
        timer += dt;
        playtime_ = static_cast<float>(playtime);
        // Without a positive rate nothing is emitted, yet playtime goes on, so a non-looping
        // emission still ends. The check also keeps zero out of the division below.
        if (EmissionsPerSecond <= 0) continue;
        const double interval = 1.0 / EmissionsPerSecond;
        // Catches up after a long frame: at 10 per second, 0.25 s on an empty timer emits 2
        // particles and carries 0.05 s over.
        while (timer + kTimeTolerance >= interval) {
            timer -= interval;
            Emit();
        }
    }
    isPlaying_ = false;
    emission_ = {};
}

void UIParticleSystem::Emit() {
    const int count = static_cast<int>(pool_.size());
    if (count == 0) return;
    // Advances before use, and also when the slot proves busy. With 56 slots a fresh pool starts
    // at index 54, runs down to 0 and then wraps to 55.
    pointer_ = (pointer_ + 1) % count;
    const Engine::Ref<Engine::Image>& particle = pool_[count - 1 - pointer_];
    Engine::Image* image = particle.get();
    if (!image || image->entity().activeSelf()) return; // still flying: skip, never grow
    StartRoutine(Flight(particle));
}

// Expects a live image, which `Emit` has checked. The reference is taken by value so that the
// coroutine keeps its own copy across waits, whatever happens to `pool_`.
Engine::Routine UIParticleSystem::Flight(Engine::Ref<Engine::Image> particle) {
    Engine::Entity& entity = particle.get()->entity();
    entity.transform().SetLocalPosition(Engine::Vector3::zero());
    entity.SetActive(true);

    // Half the cone to either side: 90 degrees gives a turn between -45 and 45.
    const float turn = Engine::Random::Range(-EmissionAngle / 2, EmissionAngle / 2) * Engine::Mathf::Deg2Rad;
    // Rotates the emission direction by `turn`; (0, 1) turned by 45 degrees becomes about (-0.71,
    // 0.71). Normalizing keeps the length of `EmissionDirection` from affecting the speed.
    const Engine::Vector2 direction =
        Engine::Vector2(EmissionDirection.x * std::cos(turn) - EmissionDirection.y * std::sin(turn),
                        EmissionDirection.x * std::sin(turn) + EmissionDirection.y * std::cos(turn))
            .normalized();
    const float size = Pick(_useRandomSize, _sizeBetween, Size);
    const float speed = Pick(_useRandomSpeed, _speedBetween, Speed);
    const float lifetime = Pick(_useRandomLifeTime, _lifeTimeBetween, Lifetime);

    float t = 0;
    // A lifetime of zero or less skips the loop, so the division by it below is never reached with
    // zero.
    while (t < lifetime) {
        co_await Engine::EndOfFrame();
        // Fetched again after each wait, since the image can be destroyed in between.
        Engine::Image* image = particle.get();
        if (!image) co_return;
        Engine::Transform& transform = image->transform();
        t += Engine::Time::deltaTime();
        // Can pass 1 on the last frame: 5.01 s of a 5 s life gives 1.002, and the curves are
        // evaluated there.
        const float f = t / lifetime;
        // A step per frame, as authored: not scaled by the frame time.
        const Engine::Vector3 step =
            Engine::Vector3(direction.x, direction.y, 0) * (SpeedOverLifetime.Evaluate(f) * speed) +
            Engine::Vector3(0, Gravity * t, 0);
        // Gravity's share grows with age: at 2 s the default adds -19.62 units in that one frame.
        transform.SetPosition(transform.position() + step);
        transform.SetLocalScale(Engine::Vector3::one() * (SizeOverLifetime.Evaluate(f) * size));
        transform.SetLocalRotation(Engine::Quaternion::Euler(0, 0, Rotation * t));
        image->SetColor(ColorOverLifetime.Evaluate(f));
    }
    // Hands the slot back to `Emit`.
    if (Engine::Image* image = particle.get()) image->entity().SetActive(false);
}

void UIParticleSystem::Describe(Engine::TypeBuilder<UIParticleSystem>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, Particle);
    ENGINE_FIELD(t, Duration);
    ENGINE_FIELD(t, Looping);
    ENGINE_FIELD(t, _useRandomLifeTime);
    ENGINE_FIELD(t, _lifeTimeBetween);
    ENGINE_FIELD(t, Lifetime);
    ENGINE_FIELD(t, _useRandomSpeed);
    ENGINE_FIELD(t, _speedBetween);
    ENGINE_FIELD(t, Speed);
    ENGINE_FIELD(t, Size);
    ENGINE_FIELD(t, _useRandomSize);
    ENGINE_FIELD(t, _sizeBetween);
    ENGINE_FIELD(t, Rotation);
    ENGINE_FIELD(t, PlayOnAwake);
    ENGINE_FIELD(t, Gravity);
    ENGINE_FIELD(t, EmissionsPerSecond);
    ENGINE_FIELD(t, EmissionDirection);
    ENGINE_FIELD(t, EmissionAngle);
    ENGINE_FIELD(t, ColorOverLifetime);
    ENGINE_FIELD(t, SizeOverLifetime);
    ENGINE_FIELD(t, SpeedOverLifetime);
    t.Operation("Init", &UIParticleSystem::Init);
    t.Operation("Play", &UIParticleSystem::Play);
    t.Operation("Reset", &UIParticleSystem::Reset);
}

} // namespace GameCore
