#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/DateTime.h"

#include <string>

namespace GameCore {

/// The authored breakdown of a date-time in whole seconds; new records hold 0001-01-01 00:00:00.
struct CustomDateTime {
    int Year = 1;
    int Mounth = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// The breakdown of `value` (milliseconds dropped).
    [[nodiscard]] static CustomDateTime From(const Engine::DateTime& value);
    /// The date-time of the parts; an impossible combination (month 13, hour 25) logs an error and gives
    /// the minimum date-time.
    [[nodiscard]] Engine::DateTime ToDateTime() const;
    /// "GameCore.CustomDateTime\nYear:1\nMounth:1\n..." one line per part.
    [[nodiscard]] std::string ToString() const;

    static void Describe(Engine::TypeBuilder<CustomDateTime>& t);
};

} // namespace GameCore
