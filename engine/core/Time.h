#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock. Scaled time stops at a time scale of 0; unscaled time always runs.
struct TimeState {
    float deltaTime = 0;         ///< scaled seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0; ///< seconds of this frame, capped at maximumDeltaTime
    double time = 0;             ///< scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0; ///< scaled time of the last fixed step
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.333f; ///< a longer frame counts as this long
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Static access to the running runtime's clock, as game code expects it.
namespace Time {
[[nodiscard]] float deltaTime();
[[nodiscard]] float unscaledDeltaTime();
[[nodiscard]] float time();
[[nodiscard]] float unscaledTime();
[[nodiscard]] double timeAsDouble();
[[nodiscard]] double unscaledTimeAsDouble();
[[nodiscard]] float fixedDeltaTime();
[[nodiscard]] float fixedTime();
[[nodiscard]] float realtimeSinceStartup();
[[nodiscard]] float timeScale();
/// Clamped at 0; 0 stops scaled time (and fixed steps).
void SetTimeScale(float scale);
void SetFixedDeltaTime(float seconds);
[[nodiscard]] int frameCount();
} // namespace Time

} // namespace Engine
