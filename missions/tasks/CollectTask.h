#pragma once

#include "missions/tasks/ACountTask.h"
#include "progression/loot/Loot.h"

namespace QuestEngine {

/// Counts the pick-ups of one loot kind (by asset identity); other loot is ignored.
/// Short description: "Collect {0} {1}/{2}" (targets' name, count, goal).
class CollectTask : public ACountTask {
public:
    /// Counts `loot` when it is `_loot`.
    void OnLootPicuped(Loot* loot);
    void UpdateShortDescritpoion() override;

    /// Sets the goal (need missions size it).
    void SetCount(int count) { _count = count; }

    Engine::Ref<Loot> _loot;

    static void Describe(Engine::TypeBuilder<CollectTask>& t);
};

} // namespace QuestEngine
