#pragma once

#include "GameCore/conditions/ACondition.h"
#include "GameCore/variables/DateTimeVariable.h"
#include "GameCore/variables/TimeSpanVariable.h"
#include "engine/object/Ref.h"

namespace GameCore {

/// True once the span has passed since the date: date + span is strictly before the device's local
/// date-time (at the very instant it is still false).
class DateTimeLessNowInTimeSpanIntervalCondition : public ACondition {
public:
    [[nodiscard]] bool Value() override;

    Engine::Ref<DateTimeVariable> dateTimeVariable;
    Engine::Ref<TimeSpanVariable> timeSpanVariable;

    static void Describe(Engine::TypeBuilder<DateTimeLessNowInTimeSpanIntervalCondition>& t) {
        t.Base<ACondition>();
        ENGINE_FIELD(t, dateTimeVariable);
        ENGINE_FIELD(t, timeSpanVariable);
    }
};

} // namespace GameCore
