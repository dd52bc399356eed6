/*
 * Keeps a reward list and raises the two events around its display, the second through a delayed
 * call. Both events are looked up through `EventsOwner` at the moment they are raised, so a `Copy`
 * made while the delay runs redirects the pending call too.
 */
#include "missions/rewards/RewardInfo.h"

#include "engine/tween/Tweens.h"

namespace QuestEngine {

void RewardInfo::PrepareForRewardShow() {
    prepareForRewardShow().Invoke();
}

void RewardInfo::OnRewardGeted() {
    Engine::Tweens::DelayedCall(
        1.0f,
        [self = Engine::Ref<RewardInfo>(this)] {
            if (RewardInfo* info = self.get()) info->rewardGeted().Invoke();
        },
        true);
}

void RewardInfo::Copy(RewardInfo* other) {
    if (!other) return;
    // Built apart and moved in at the end, so copying an asset from itself still reads an intact
    // list. Null entries are kept as null, which preserves positions.
    std::vector<std::shared_ptr<RewardCount>> copy;
    copy.reserve(other->_reward.size());
    for (const std::shared_ptr<RewardCount>& entry : other->_reward)
        copy.push_back(entry ? std::make_shared<RewardCount>(entry->Reward(), entry->Count()) : nullptr);
    _reward = std::move(copy);
    RewardInfo& owner = other->EventsOwner();
    // If A copied B and B now copies A, the owner found is B itself; storing that would make
    // `EventsOwner` recurse without end.
    eventsOwner_ = &owner == this ? Engine::Ref<RewardInfo>() : Engine::Ref<RewardInfo>(&owner);
}

GameCore::SceneEventVoid& RewardInfo::prepareForRewardShow() {
    return EventsOwner()._prepareForRewardShow;
}

GameCore::SceneEventVoid& RewardInfo::rewardGeted() {
    return EventsOwner()._rewardGeted;
}

RewardInfo& RewardInfo::EventsOwner() {
    RewardInfo* owner = eventsOwner_.get();
    // The owner may have copied another asset since, so the search goes on until an asset without
    // an owner is reached.
    return owner ? owner->EventsOwner() : *this;
}

void RewardInfo::Describe(Engine::TypeBuilder<RewardInfo>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _reward);
    ENGINE_FIELD(t, _prepareForRewardShow);
    ENGINE_FIELD(t, _rewardGeted);
    t.Operation("PrepareForRewardShow", &RewardInfo::PrepareForRewardShow);
    t.Operation("OnRewardGeted", &RewardInfo::OnRewardGeted);
    t.Operation<RewardInfo*>("Copy", &RewardInfo::Copy);
}

} // namespace QuestEngine
