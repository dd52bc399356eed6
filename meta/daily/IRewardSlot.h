#pragma once

#include "meta/daily/IRewardStatus.h"

namespace QuestEngine {

/// One position of the calendar panel: a day slot or the week prize.
class IRewardSlot {
public:
    virtual ~IRewardSlot() = default;
    /// Shows calendar day `day` (1..28) with the look `status`; `isActiveToday` marks today's unclaimed
    /// day. `status` is valid for the length of the call.
    virtual void Init(int day, IRewardStatus* status, bool isActiveToday) = 0;
};

} // namespace QuestEngine
