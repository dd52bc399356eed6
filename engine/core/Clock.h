#pragma once

#include "engine/text/DateTime.h"

namespace Engine {

/// The device's calendar clock, injectable so tests control "now".
class Clock {
public:
    virtual ~Clock() = default;
    /// The local date-time (kind Local).
    [[nodiscard]] virtual DateTime Now() const = 0;
    /// The universal date-time (kind Utc).
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
};

/// Reads the operating system's clock and time zone.
class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime Now() const override;
    [[nodiscard]] DateTime UtcNow() const override;
};

/// A clock that moves only when told to; local time equals universal time plus a fixed offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime now = DateTime(2026, 1, 1, 12, 0, 0), TimeSpan utcOffset = TimeSpan())
        : now_(now), utcOffset_(utcOffset) {}
    [[nodiscard]] DateTime Now() const override { return now_; }
    [[nodiscard]] DateTime UtcNow() const override { return now_ - utcOffset_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(TimeSpan span) { now_ = now_ + span; }

private:
    DateTime now_;
    TimeSpan utcOffset_;
};

/// The running runtime's clock (the device's local date-time for game code).
namespace DeviceClock {
[[nodiscard]] DateTime Now();
[[nodiscard]] DateTime UtcNow();
} // namespace DeviceClock

} // namespace Engine
