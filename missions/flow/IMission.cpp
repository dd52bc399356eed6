/*
 * Gets a mission's debug text by cross-casting to the engine object behind the interface.
 */
#include "missions/flow/IMission.h"

#include "engine/object/Object.h"

namespace QuestEngine {

std::string PayloadText(const IMission* mission) {
    const auto* object = dynamic_cast<const Engine::Object*>(mission);
    return object ? object->ToString() : "null";
}

} // namespace QuestEngine
