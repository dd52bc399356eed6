/*
 * Builds the gift of one calendar day from a shared template and the day's own count.
 */
#include "meta/daily/DailyRewardData.h"

#include "engine/runtime/Runtime.h"

namespace QuestEngine {

RewardInfo* DailyRewardData::Info() const {
    RewardInfo* authored = _info.get();
    if (!authored) return nullptr;
    auto* copy = Engine::Runtime::Current().CreateAsset<RewardInfo>(authored->name());
    copy->Copy(authored);
    if (copy->Reward().empty() || !copy->Reward().front()) return nullptr;
    // Only the first entry takes the day's count; further entries keep what Copy gave them.
    copy->Reward().front()->SetCount(count);
    return copy;
}

// Both entries then refer to the same template; rewardTaken is left alone too.
void DailyRewardData::CopyFrom(const DailyRewardData& other) {
    _info = other._info;
    rewardIcon = other.rewardIcon;
}

void DailyRewardData::Describe(Engine::TypeBuilder<DailyRewardData>& t) {
    ENGINE_FIELD(t, day);
    ENGINE_FIELD(t, count);
    ENGINE_FIELD(t, _info);
    ENGINE_FIELD(t, rewardTaken);
    ENGINE_FIELD(t, rewardIcon);
}

} // namespace QuestEngine
