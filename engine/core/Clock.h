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
    [[nodiscard]] DateTime Now() const override { return Read(); }
    [[nodiscard]] DateTime UtcNow() const override { return Read() - utcOffset_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(TimeSpan span) { now_ = now_ + span; }
    /// From now on moves by `step` after every reading, as a running clock does between two readings
    /// (zero, the default: it stands still).
    void AdvanceEachRead(TimeSpan step) { stepPerRead_ = step; }

private:
    DateTime Read() const {
        const DateTime read = now_;
        now_ = now_ + stepPerRead_;
        return read;
    }

    mutable DateTime now_;
    TimeSpan utcOffset_;
    TimeSpan stepPerRead_;
};

/// The running runtime's clock (the device's local date-time for game code).
namespace DeviceClock {
[[nodiscard]] DateTime Now();
[[nodiscard]] DateTime UtcNow();
} // namespace DeviceClock

} // namespace Engine
