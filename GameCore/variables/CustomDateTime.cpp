#include "GameCore/variables/CustomDateTime.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace GameCore {

CustomDateTime CustomDateTime::From(const Engine::DateTime& value) {
    return {value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()};
}

Engine::DateTime CustomDateTime::ToDateTime() const {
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
    t.Field("Year", &CustomDateTime::Year);
    t.Field("Mounth", &CustomDateTime::Mounth);
    t.Field("Day", &CustomDateTime::Day);
    t.Field("Hour", &CustomDateTime::Hour);
    t.Field("Minute", &CustomDateTime::Minute);
    t.Field("Second", &CustomDateTime::Second);
}

CustomTimeSpan CustomTimeSpan::From(const Engine::TimeSpan& value) {
    return {value.Seconds(), value.Minutes(), value.Hours()};
}

void CustomTimeSpan::Describe(Engine::TypeBuilder<CustomTimeSpan>& t) {
    t.Field("seconds", &CustomTimeSpan::seconds);
    t.Field("minutes", &CustomTimeSpan::minutes);
    t.Field("hours", &CustomTimeSpan::hours);
}

} // namespace GameCore
