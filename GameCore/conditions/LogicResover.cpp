/*
 * Gives derived resolvers one shared way to ask an element that may be null.
 */
#include "GameCore/conditions/LogicResover.h"

#include "engine/log/Log.h"

namespace GameCore {

bool LogicResover::Ask(ILogicElement* element) const {
    if (element) return element->Value();
    Engine::Log::Error(ToString() + ": a null element was given to Resolve; it answers false.", this);
    return false;
}

} // namespace GameCore
