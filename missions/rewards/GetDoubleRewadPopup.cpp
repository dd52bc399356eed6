/*
 * Rebuilds the pop-up's list of rewards from scratch at each call: old entries are removed, then
 * one icon line is made for each reward in the set.
 */
#include "missions/rewards/GetDoubleRewadPopup.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <vector>

namespace QuestEngine {

void GetDoubleRewadPopup::ShowReward() {
    Engine::Transform* parent = _parent.get();
    RewardIcon* iconTemplate = _rewardIconTemplate.get();
    if (!parent || !iconTemplate) {
        Engine::Log::Error(
            "GetDoubleRewadPopup: _parent and _rewardIconTemplate are needed to list the rewards.", this);
        return;
    }
    // The children are collected before the first one is destroyed, because immediate destruction
    // changes the very child list that the index loop walks.
    std::vector<Engine::Entity*> old;
    for (size_t i = 0; i < parent->entity().childCount(); ++i)
        old.push_back(&parent->entity().childAt(i));
    for (Engine::Entity* child : old)
        Engine::DestroyImmediate(child);
    RewardCountRuntimeSet* rewards = _rewards.get();
    // The old lines are already gone here, so a missing set leaves an empty list.
    if (!rewards) return;
    for (const std::shared_ptr<RewardCount>& entry : rewards->ToArray()) {
        if (!entry) continue;
        RewardIcon* icon = Engine::Instantiate(*iconTemplate, &parent->entity());
        RewardType* type = entry->Reward();
        // A reward without a type is still listed with its count, under the "coin" tag.
        icon->Init(type ? type->EmojiTag() : std::string("coin"), entry->Count());
    }
}

void GetDoubleRewadPopup::Describe(Engine::TypeBuilder<GetDoubleRewadPopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _rewardIconTemplate);
    ENGINE_FIELD(t, _parent);
    ENGINE_FIELD(t, _rewards);
    t.Operation("ShowReward", &GetDoubleRewadPopup::ShowReward);
}

} // namespace QuestEngine
