#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardIcon.h"

namespace QuestEngine {

/// The pop-up offering to double the last reward: lists the rewards as rich-text lines. The doubling
/// and the advertisement that pays for it are wired in content.
class GetDoubleRewadPopup : public Engine::Component {
public:
    /// Destroys everything below `_parent`, then adds one `RewardIcon` copy per member of `_rewards`.
    void ShowReward();

    Engine::Ref<RewardIcon> _rewardIconTemplate;
    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<RewardCountRuntimeSet> _rewards;

    static void Describe(Engine::TypeBuilder<GetDoubleRewadPopup>& t);
};

} // namespace QuestEngine
