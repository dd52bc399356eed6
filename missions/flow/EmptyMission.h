#pragma once

#include "missions/flow/AMission.h"

namespace QuestEngine {

/// A mission that adds nothing to the base: its tasks, in order.
class EmptyMission : public AMission {
public:
    static void Describe(Engine::TypeBuilder<EmptyMission>& t) { t.Base<AMission>(); }
};

} // namespace QuestEngine
