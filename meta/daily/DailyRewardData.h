#pragma once

#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/rewards/RewardInfo.h"

namespace QuestEngine {

/// One day of the calendar: its day number, the amount and kind of its reward and the icon of its slot.
struct DailyRewardData {
    int day = 1; ///< calendar day 1..28
    int count = 100;
    Engine::Ref<RewardInfo> _info; ///< the kind of reward, as a template
    bool rewardTaken = false;      ///< kept in the record, never read by the calendar
    Engine::Ref<Engine::Entity> rewardIcon;

    [[nodiscard]] int Day() const { return day; }
    [[nodiscard]] int Count() const { return count; }
    [[nodiscard]] Engine::Entity* RewardIcon() const { return rewardIcon.get(); }
    [[nodiscard]] bool RewardTaken() const { return rewardTaken; }
    void SetRewardTaken(bool taken) { rewardTaken = taken; }
    /// A new run-time copy of `_info` whose first entry carries `count`; null without an info or when it
    /// holds no reward. The authored info is never changed.
    [[nodiscard]] RewardInfo* Info() const;
    /// Takes the other entry's info and icon; day and count stay.
    void CopyFrom(const DailyRewardData& other);

    static void Describe(Engine::TypeBuilder<DailyRewardData>& t);
};

} // namespace QuestEngine
