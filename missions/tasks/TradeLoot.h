#pragma once

#include "missions/flow/AMonoTask.h"
#include "progression/loot/Loot.h"

namespace QuestEngine {

/// Leads the player to a trader and completes when the trader takes one loot kind (by asset identity).
/// Progress is always 1.
class TradeLoot : public AMonoTask {
public:
    [[nodiscard]] float progress() override { return 1.0f; }
    /// The base start, then the arrow points at the trader.
    void StartTask() override;
    /// Completes the task when `loot` is `_loot`; other loot is ignored.
    void OnLootTraded(Loot* loot);

    Engine::Ref<Loot> _loot;
    Engine::Ref<Engine::Transform> _target; ///< the trader

    static void Describe(Engine::TypeBuilder<TradeLoot>& t);
};

} // namespace QuestEngine
