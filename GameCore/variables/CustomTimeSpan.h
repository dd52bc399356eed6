#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/TimeSpan.h"

namespace GameCore {

/// The authored breakdown of a time span: hours, minutes and seconds only, all 0 when new.
struct CustomTimeSpan {
    int seconds = 0;
    int minutes = 0;
    int hours = 0;

    /// The hours, minutes and seconds components of `value` (days and fractions dropped).
    [[nodiscard]] static CustomTimeSpan From(const Engine::TimeSpan& value);
    /// hours:minutes:seconds.
    [[nodiscard]] Engine::TimeSpan ToTimeSpan() const { return Engine::TimeSpan(hours, minutes, seconds); }

    static void Describe(Engine::TypeBuilder<CustomTimeSpan>& t);
};

} // namespace GameCore
