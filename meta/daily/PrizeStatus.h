#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "meta/daily/IRewardStatus.h"

namespace QuestEngine {

/// Marks a week-prize position of the calendar.
struct PrizeStatus : IRewardStatus {
    static void Describe(Engine::TypeBuilder<PrizeStatus>&) {}
};

} // namespace QuestEngine
