/*
 * Logs an unset field and returns false, so that a Value() override can report and answer in one
 * return statement.
 */
#include "GameCore/conditions/ACondition.h"

#include "engine/log/Log.h"

#include <string>

namespace GameCore {

bool ACondition::MissingField(std::string_view field) const {
    Engine::Log::Error(ToString() + ": the field '" + std::string(field) +
                           "' is not set; the condition reads false. Set it in the asset.",
                       this);
    return false;
}

} // namespace GameCore
