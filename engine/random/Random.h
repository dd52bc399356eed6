#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace Engine {

/// The complete state of a RandomGenerator, for saving a sequence and resuming it later.
struct RandomState {
    std::array<uint32_t, 4> words{};

    [[nodiscard]] friend bool operator==(const RandomState&, const RandomState&) = default;
};

/// A private pseudo-random generator for code that must not disturb the global sequence (or that needs its
/// own reproducible one). xoshiro128** seeded through SplitMix64: the same seed gives the same sequence on
/// every platform and standard library. Integer draws are exact everywhere; float draws are built from
/// integers with correctly rounded operations only (no trigonometry). Copying a generator forks its
/// sequence. Not thread-safe; give each thread its own.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }

    /// Restarts the sequence from a seed.
    void InitState(uint32_t seed);

    /// The next raw 32 bits.
    uint32_t NextUInt();
    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    /// A uniform float between min and max, both ends included (either order); never outside them.
    float Range(float min, float max);
    /// A uniform float in [0, 1], both ends included.
    float value();
    /// A uniform point inside the unit ball (length <= 1).
    Vector3 insideUnitSphere();
    /// A uniform direction (length 1).
    Vector3 onUnitSphere();
    /// A uniform point inside the unit disc (length <= 1).
    Vector2 insideUnitCircle();
    /// A uniformly distributed rotation.
    Quaternion rotation();

    [[nodiscard]] RandomState state() const { return state_; }
    /// Resumes from a saved state. Returns false and keeps the current state for the all-zero state, which
    /// no seed produces and from which the generator could never leave.
    bool SetState(const RandomState& state);

private:
    RandomState state_;
};

/// The global generator, for game code that just wants a random number. Main thread only. It starts from
/// a seed of the device's entropy, so every run differs unless InitState fixes the seed.
namespace Random {

/// Restarts the global sequence from a seed.
void InitState(uint32_t seed);
/// The global generator itself, to save or restore its state.
RandomGenerator& Global();

inline int Range(int minInclusive, int maxExclusive) {
    return Global().Range(minInclusive, maxExclusive);
}
inline float Range(float min, float max) {
    return Global().Range(min, max);
}
inline float value() {
    return Global().value();
}
inline Vector3 insideUnitSphere() {
    return Global().insideUnitSphere();
}
inline Vector3 onUnitSphere() {
    return Global().onUnitSphere();
}
inline Vector2 insideUnitCircle() {
    return Global().insideUnitCircle();
}
inline Quaternion rotation() {
    return Global().rotation();
}

} // namespace Random

} // namespace Engine
