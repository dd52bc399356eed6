#pragma once

#include "missions/needs/NeedsAggregator.h"

namespace QuestEngine {

/// Serves stats running low: its mission's collect task asks for the count of the first needed
/// `StatFillNeed` in `_needs` order.
class FillStatAgregator : public NeedsAggregator {
public:
    /// Some entry of `_needs` is needed.
    [[nodiscard]] bool isSatisfied() override;
    /// Sets the collect count from the first needed entry. When there is none, or it is not a
    /// `StatFillNeed`, logs "Not Found not satisfied stat!" and leaves the mission as it is.
    void PrepareMission() override;

    static void Describe(Engine::TypeBuilder<FillStatAgregator>& t);
};

} // namespace QuestEngine
