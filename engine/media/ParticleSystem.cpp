/*
 * Runs a play clock: Play starts it, Update adds scaled frame time, and at duration_ it wraps or
 * stops.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <cmath>

namespace Engine {

void ParticleSystem::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play " + ToString() + ": it is disabled or its entity is inactive.", this);
        return;
    }
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    time_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ < duration_) return;
    if (loop_)
        time_ = std::fmod(time_, duration_);
    else
        Stop();
}

} // namespace Engine
