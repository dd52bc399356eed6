/*
 * Breaks a time span down into three editable integers.
 */
#include "GameCore/variables/CustomTimeSpan.h"

namespace GameCore {

CustomTimeSpan CustomTimeSpan::From(const Engine::TimeSpan& value) {
    // Seconds come first to match the field order, the reverse of the constructor call in
    // `ToTimeSpan`.
    return {value.Seconds(), value.Minutes(), value.Hours()};
}

void CustomTimeSpan::Describe(Engine::TypeBuilder<CustomTimeSpan>& t) {
    ENGINE_FIELD(t, seconds);
    ENGINE_FIELD(t, minutes);
    ENGINE_FIELD(t, hours);
}

} // namespace GameCore
