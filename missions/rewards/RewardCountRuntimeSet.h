#pragma once

#include "GameCore/references/RuntimeSet.h"
#include "missions/rewards/GameEventRewardCount.h"
#include "missions/rewards/RewardCount.h"

#include <memory>
#include <string>

namespace QuestEngine {

/// A runtime set of reward entries; the game's shared last-reward set is one, filled by tasks, trades
/// and offers and read by the reward display. Entries are compared by identity.
class RewardCountRuntimeSet : public GameCore::RuntimeSet<std::shared_ptr<RewardCount>> {
public:
    SceneEventRewardCount& OnAddComplete() override { return onAddComplete; }
    SceneEventRewardCount& OnRemoveComplete() override { return onRemoveComplete; }
    SceneEventRewardCount onAddComplete;
    SceneEventRewardCount onRemoveComplete;

    static void Describe(Engine::TypeBuilder<RewardCountRuntimeSet>& t) { DescribeSet(t); }

protected:
    std::string_view ElementTypeName() const override { return "RewardCount"; }
    std::string ElementText(const std::shared_ptr<RewardCount>& item) const override {
        return PayloadText(item);
    }
};

} // namespace QuestEngine
