/*
 * Reads one referenced condition and applies the entry's optional inversion.
 */
#include "GameCore/conditions/LogicCondition.h"

#include "engine/log/Log.h"

namespace GameCore {

bool LogicCondition::Value() const {
    bool value = false;
    if (ACondition* condition = _condition.get())
        value = condition->Value();
    else
        Engine::Log::Error("LogicCondition: the field '_condition' is not set; the entry's condition reads "
                           "false. Set it in the AndCondition asset.");
    // Unequal bools act as XOR: a true value with _inverse true gives false.
    return value != _inverse;
}

} // namespace GameCore
