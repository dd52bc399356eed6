/*
 * Converts between an engine date-time and six separately editable integers. The parts are not
 * checked while they are stored; `ToDateTime` validates them on each call and falls back to the
 * minimum date-time.
 */
#include "GameCore/variables/CustomDateTime.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace GameCore {

CustomDateTime CustomDateTime::From(const Engine::DateTime& value) {
    // The values are matched to the fields by position, and as all six are ints a swapped pair
    // would still compile.
    return {value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()};
}

Engine::DateTime CustomDateTime::ToDateTime() const {
    // A day that its month lacks, such as 31 April, fails here as well and takes the error path.
    if (auto made = Engine::DateTime::TryCreate(Year, Mounth, Day, Hour, Minute, Second)) return *made;
    Engine::Log::Error(Engine::Format("CustomDateTime: {0}-{1}-{2} {3}:{4}:{5} is not a date-time; using "
                                      "0001-01-01 00:00:00. Fix the authored parts.",
                                      Year, Mounth, Day, Hour, Minute, Second));
    return Engine::DateTime::MinValue();
}

std::string CustomDateTime::ToString() const {
    return Engine::Format(
        "GameCore.CustomDateTime\nYear:{0}\nMounth:{1}\nDay:{2}\nHour:{3}\nMinute:{4}\nSecond:{5}\n", Year,
        Mounth, Day, Hour, Minute, Second);
}

void CustomDateTime::Describe(Engine::TypeBuilder<CustomDateTime>& t) {
    ENGINE_FIELD(t, Year);
    ENGINE_FIELD(t, Mounth);
    ENGINE_FIELD(t, Day);
    ENGINE_FIELD(t, Hour);
    ENGINE_FIELD(t, Minute);
    ENGINE_FIELD(t, Second);
}

} // namespace GameCore
