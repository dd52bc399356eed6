#pragma once

#include "engine/log/Log.h"
#include "engine/object/Object.h"

#include <string>

namespace QuestEngine {

/// A requirement without the asset it reads does not hold; it says so once.
inline bool ReportMissingRequirementInput(const Engine::Object& requirement, const char* field,
                                          bool& reported) {
    if (!reported) {
        reported = true;
        Engine::Log::Error("Requirement " + requirement.name() + " (" + std::string(requirement.typeName()) +
                               ") has no " + field + "; it does not hold until one is set",
                           &requirement);
    }
    return false;
}

} // namespace QuestEngine
