#pragma once

#include "missions/tasks/CollectTask.h"

namespace QuestEngine {

/// A collect task for scared animals: their flight reports the loot it counts.
class ScareTask : public CollectTask {
public:
    static void Describe(Engine::TypeBuilder<ScareTask>& t) { t.Base<CollectTask>(); }
};

} // namespace QuestEngine
