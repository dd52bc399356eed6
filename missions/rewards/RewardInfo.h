#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardCount.h"

#include <memory>
#include <vector>

namespace QuestEngine {

/// A list of rewards with two scene events around their display (daily rewards, offers).
class RewardInfo : public Engine::Asset {
public:
    /// The entries, in authored order.
    [[nodiscard]] const std::vector<std::shared_ptr<RewardCount>>& Reward() const { return _reward; }

    /// Raises `prepareForRewardShow()` at once.
    void PrepareForRewardShow();
    /// Raises `rewardGeted()` one second later, counted in unscaled time (a paused game clock does not
    /// hold it back). Nothing happens when this asset is gone by then.
    void OnRewardGeted();
    /// Takes `other`'s rewards as new entries of the same types and counts (changing them leaves
    /// `other` unchanged) and from then on shares `other`'s two scene events: raising or wiring them
    /// through this asset acts on `other`'s events. A missing `other` changes nothing.
    void Copy(RewardInfo* other);

    /// The event raised before the rewards are shown: this asset's own, or the one shared by `Copy`.
    [[nodiscard]] GameCore::SceneEventVoid& prepareForRewardShow();
    /// The event raised after the rewards were taken: this asset's own, or the one shared by `Copy`.
    [[nodiscard]] GameCore::SceneEventVoid& rewardGeted();

    std::vector<std::shared_ptr<RewardCount>> _reward;
    GameCore::SceneEventVoid _prepareForRewardShow;
    GameCore::SceneEventVoid _rewardGeted;

    static void Describe(Engine::TypeBuilder<RewardInfo>& t);

private:
    // The asset whose events this one uses since `Copy`. It always names an asset that had no owner of
    // its own at the time, so the owners never form a cycle.
    [[nodiscard]] RewardInfo& EventsOwner();

    Engine::Ref<RewardInfo> eventsOwner_;
};

} // namespace QuestEngine
