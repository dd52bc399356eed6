#pragma once

#include "engine/time/TimeState.h"

namespace Engine {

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
