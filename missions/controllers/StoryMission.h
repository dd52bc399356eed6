#pragma once

#include "missions/flow/AMission.h"

namespace QuestEngine {

/// A mission of the story chain; its tasks run in order as in any mission.
class StoryMission : public AMission {
public:
    /// Editor command: renames each direct child "<position from 1>_<part>", where the part is what
    /// follows the first "_" of its name up to the next "_" ("3_Collect_apples" at position 1 becomes
    /// "1_Collect"). A child whose name has no "_" keeps it.
    void RenameNumbers();

    static void Describe(Engine::TypeBuilder<StoryMission>& t);
};

} // namespace QuestEngine
