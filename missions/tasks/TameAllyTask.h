#pragma once

#include "missions/flow/AMonoTask.h"

namespace QuestEngine {

/// Completes when an ally is tamed (any ally). Progress is always 1.
class TameAllyTask : public AMonoTask {
public:
    [[nodiscard]] float progress() override { return 1.0f; }
    /// Completes the task.
    void OnAllyTamed() { CompleteTask(); }

    static void Describe(Engine::TypeBuilder<TameAllyTask>& t) {
        t.Base<AMonoTask>();
        t.Operation("OnAllyTamed", &TameAllyTask::OnAllyTamed);
    }
};

} // namespace QuestEngine
