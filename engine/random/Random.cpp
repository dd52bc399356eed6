#include "engine/random/Random.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <exception>
#include <random>

namespace Engine {

namespace {

uint64_t SplitMix64(uint64_t& counter) {
    uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t EntropySeed() {
    // random_device may be unavailable or deterministic on some platforms; the clock keeps runs apart then.
    uint32_t seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= device();
    } catch (const std::exception&) {
    }
    return seed;
}

} // namespace

void RandomGenerator::InitState(uint32_t seed) {
    // SplitMix64 spreads nearby seeds over the whole state; two consecutive outputs are never both zero,
    // so the state is never the all-zero one.
    uint64_t counter = seed;
    const uint64_t first = SplitMix64(counter);
    const uint64_t second = SplitMix64(counter);
    state_.words = {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32),
                    static_cast<uint32_t>(second), static_cast<uint32_t>(second >> 32)};
}

uint32_t RandomGenerator::NextUInt() {
    auto& s = state_.words;
    const uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: unbiased for every span up to 2^32 - 1, almost never loops.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float RandomGenerator::value() {
    // 2^24 evenly spaced values from 0 to 1 inclusive; the division is exact to the float grid.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    const double t = value();
    const auto result = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // The rounding to float may step one unit past an end; the draw is inclusive, never outside.
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

// The shapes below draw from the cube by rejection and normalise with square roots only, in double, where
// the products of float coordinates are exact: the same bits on every platform, unlike sin and cos.

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const Vector3 p{2.0f * value() - 1.0f, 2.0f * value() - 1.0f, 2.0f * value() - 1.0f};
        const double sqrLength =
            static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y + static_cast<double>(p.z) * p.z;
        if (sqrLength <= 1.0) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const double sqrLength =
            static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y + static_cast<double>(p.z) * p.z;
        // Points very near the centre have too few bits of direction left.
        if (sqrLength < 1e-6) continue;
        const double length = std::sqrt(sqrLength);
        return {static_cast<float>(p.x / length), static_cast<float>(p.y / length),
                static_cast<float>(p.z / length)};
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const Vector2 p{2.0f * value() - 1.0f, 2.0f * value() - 1.0f};
        if (static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y <= 1.0) return p;
    }
}

Quaternion RandomGenerator::rotation() {
    // A uniform point on the unit 3-sphere is a uniform rotation.
    for (;;) {
        const float q[4] = {2.0f * value() - 1.0f, 2.0f * value() - 1.0f, 2.0f * value() - 1.0f,
                            2.0f * value() - 1.0f};
        double sqrLength = 0.0;
        for (const float c : q)
            sqrLength += static_cast<double>(c) * c;
        if (sqrLength > 1.0 || sqrLength < 1e-6) continue;
        const double length = std::sqrt(sqrLength);
        return {static_cast<float>(q[0] / length), static_cast<float>(q[1] / length),
                static_cast<float>(q[2] / length), static_cast<float>(q[3] / length)};
    }
}

bool RandomGenerator::SetState(const RandomState& state) {
    if (state == RandomState{}) return false;
    state_ = state;
    return true;
}

namespace Random {

RandomGenerator& Global() {
    static RandomGenerator generator(EntropySeed());
    return generator;
}

void InitState(uint32_t seed) {
    Global().InitState(seed);
}

} // namespace Random

} // namespace Engine
