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

} // namespace Engine
