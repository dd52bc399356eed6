#include "missions/flow/ITask.h"

#include "engine/object/Object.h"

namespace QuestEngine {

// The cast yields null for a null task too, so both cases give "null".
std::string PayloadText(const ITask* task) {
    const auto* object = dynamic_cast<const Engine::Object*>(task);
    return object ? object->ToString() : "null";
}

} // namespace QuestEngine
