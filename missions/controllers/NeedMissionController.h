#pragma once

#include "engine/object/Ref.h"
#include "missions/flow/AMissionController.h"
#include "missions/needs/NeedsAggregator.h"

#include <vector>

namespace QuestEngine {

/// Runs a mission built for what the player lacks now: the first aggregator in `_needsAggregators`
/// order that has a need fills its mission in, and that mission runs.
class NeedMissionController : public AMissionController {
public:
    [[nodiscard]] IMission* Current() const override { return _current.get(); }
    /// Some aggregator has a need.
    [[nodiscard]] bool CheckRequriments() override;
    /// Prepares the first needed aggregator's mission, then starts it. With no need it logs an error
    /// and starts nothing.
    void ChooseMission() override;

    /// The base validation; then, when `_needsAggregators` is empty or its length differs from the
    /// number of direct children, the aggregators on the entity and its active descendants.
    void OnValidate() override;

    std::vector<Engine::Ref<NeedsAggregator>> _needsAggregators;

    static void Describe(Engine::TypeBuilder<NeedMissionController>& t);

private:
    [[nodiscard]] NeedsAggregator* FirstNeeded() const;
};

} // namespace QuestEngine
