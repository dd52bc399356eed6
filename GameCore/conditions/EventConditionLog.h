#pragma once

#include "GameCore/events/SceneEventVoid.h"

#include <string>

namespace Engine {
class Component;
}

namespace GameCore {

/// The debug line of the event conditions, with `component` as context: "Variable " + `comparedText`
/// (already coloured) + " is " + green "Equals" or red "NOT Equals" + " value " + `valueText` + "\n",
/// then the listing of `invoked` and " \n".
void LogEventCondition(const Engine::Component& component, const std::string& comparedText, bool result,
                       const std::string& valueText, const SceneEventVoid& invoked);

} // namespace GameCore
