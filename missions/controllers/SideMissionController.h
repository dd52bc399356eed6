#pragma once

#include "missions/flow/AMissionController.h"

#include <vector>

namespace QuestEngine {

/// Runs a side mission drawn uniformly at random among those whose requirements hold now.
class SideMissionController : public AMissionController {
public:
    [[nodiscard]] IMission* Current() const override { return _current.get(); }
    /// Some side mission's requirements hold.
    [[nodiscard]] bool CheckRequriments() override;
    /// Draws from the pool and starts it; with an empty pool it logs an error and starts nothing.
    void ChooseMission() override;
    /// The side missions whose requirements hold, in hierarchy order.
    [[nodiscard]] std::vector<AMission*> missionsPool() const;

    /// The missions on the entity and its active descendants, as found when the component is created.
    std::vector<Engine::Ref<AMission>> missions;

    static void Describe(Engine::TypeBuilder<SideMissionController>& t);

protected:
    void Awake() override;
};

} // namespace QuestEngine
