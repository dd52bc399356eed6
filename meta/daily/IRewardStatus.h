#pragma once

namespace QuestEngine {

/// Marks the look of a calendar slot (a `Status` with its image, or the week prize's `PrizeStatus`).
class IRewardStatus {
public:
    virtual ~IRewardStatus() = default;
};

} // namespace QuestEngine
