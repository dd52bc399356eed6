/*
 * Adds the span to the stored date and compares the sum with the device clock: 10:00 plus two
 * hours turns true just after 12:00.
 */
#include "GameCore/conditions/DateTimeLessNowInTimeSpanIntervalCondition.h"

#include "engine/core/Clock.h"

namespace GameCore {

bool DateTimeLessNowInTimeSpanIntervalCondition::Value() {
    if (!dateTimeVariable) return MissingField("dateTimeVariable");
    if (!timeSpanVariable) return MissingField("timeSpanVariable");
    return dateTimeVariable->value() + timeSpanVariable->value() < Engine::DeviceClock::Now();
}

} // namespace GameCore
