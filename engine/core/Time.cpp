/*
 * Answers the static time queries by reading the current world's TimeState afresh on each call, so
 * a world must be set first. During a fixed step, `time`, `timeAsDouble` and `unscaledDeltaTime`
 * switch to the fixed values. SystemClock builds dates from the system clock, while DeviceClock
 * asks the clock the world supplies.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/EntityWorld.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Engine {

namespace {
TimeState& State() {
    return EntityWorld::Current().time();
}
} // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::timeAsDouble() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A NaN scale also ends up as 0, because `std::max` keeps its first argument when the
    // comparison fails.
    State().timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored and the previous step stays.
    if (seconds > 0) State().fixedDeltaTime = seconds;
}
int Time::frameCount() {
    return static_cast<int>(State().frameCount);
}

namespace {
// Ticks between 0001-01-01 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

int64_t UnixTicksNow() {
    using namespace std::chrono;
    // A tick is 100 ns, hence ten per microsecond: 1.5 s gives 15,000,000.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}
} // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime(kUnixEpochTicks + UnixTicksNow(), DateTimeKind::Utc);
}

DateTime SystemClock::Now() const {
    const int64_t ticks = UnixTicksNow();
    const std::time_t seconds = static_cast<std::time_t>(ticks / 10000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC at that moment, daylight saving included: UTC+2 gives
    // 7200, or 72,000,000,000 ticks.
    const int64_t offset = static_cast<int64_t>(local.tm_gmtoff) * 10000000;
    return DateTime(kUnixEpochTicks + ticks + offset, DateTimeKind::Local);
}

DateTime DeviceClock::Now() {
    return EntityWorld::Current().clock().Now();
}
DateTime DeviceClock::UtcNow() {
    return EntityWorld::Current().clock().UtcNow();
}

} // namespace Engine
