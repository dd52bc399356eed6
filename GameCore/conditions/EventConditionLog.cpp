/*
 * Builds and logs the debug text shared by the event conditions, which pass in their values
 * already formatted as strings.
 */
#include "GameCore/conditions/EventConditionLog.h"

#include "GameCore/tools/DebugStringExtensions.h"
#include "GameCore/tools/StringExtensions.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace GameCore {

void LogEventCondition(const Engine::Component& component, const std::string& comparedText, bool result,
                       const std::string& valueText, const SceneEventVoid& invoked) {
    const std::string verdict =
        result ? StringExtensions::green("Equals") : StringExtensions::red("NOT Equals");
    // The listing is appended after formatting, so braces in it are not read as placeholders.
    Engine::Log::Info(Engine::Format("Variable {0} is {1} value {2}\n", comparedText, verdict, valueText) +
                          DebugStringExtensions::Log(invoked) + " \n",
                      &component);
}

} // namespace GameCore
