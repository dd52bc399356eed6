/*
 * Gives the story mission its one addition to AMission, a command that renumbers the names of its
 * direct children by their position.
 */
#include "missions/controllers/StoryMission.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"

namespace QuestEngine {

void StoryMission::RenameNumbers() {
    Engine::Entity& self = entity();
    for (size_t i = 0; i < self.childCount(); ++i) {
        Engine::Entity& child = self.childAt(i);
        const std::string current = child.name();
        const size_t first = current.find('_');
        if (first == std::string::npos) {
            Engine::Log::Warning(
                "RenameNumbers: " + current + " has no \"_\" in its name; it is left as it is", &child);
            continue;
        }
        const size_t next = current.find('_', first + 1);
        // In "3_Collect_apples" first is 1 and next is 9, so 7 characters are taken from index 2.
        // Without a second "_" the rest of the name is taken.
        const std::string part =
            current.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
        child.SetName(std::to_string(i + 1) + "_" + part);
    }
}

void StoryMission::Describe(Engine::TypeBuilder<StoryMission>& t) {
    t.Base<AMission>();
    t.Operation("RenameNumbers", &StoryMission::RenameNumbers);
}

} // namespace QuestEngine
