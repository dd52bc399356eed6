#pragma once

#include "missions/flow/AMonoTask.h"

namespace QuestEngine {

/// A task without a goal of its own: its progress is always 1 and it completes only when something
/// (authored wiring, a button) calls its `CompleteTask()`.
class EmptyTask : public AMonoTask {
public:
    [[nodiscard]] float progress() override { return 1.0f; }

    static void Describe(Engine::TypeBuilder<EmptyTask>& t) { t.Base<AMonoTask>(); }
};

} // namespace QuestEngine
