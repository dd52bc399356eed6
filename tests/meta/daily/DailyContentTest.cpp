#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/runtime/Content.h"
#include "meta/daily/DailyReward.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinsPopup.h"
#include "missions/rewards/GameEventRewardInfo.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// One start of the program on the sample world: the day's clock, the stored progress of the last
// starts, a claim when the panel offers one. Returns the day number the panel showed (0 when closed).
struct DayResult {
    int day = 0;
    int gifts = 0;
};

DayResult PlayOneStart(const std::filesystem::path& data, DateTime now) {
    Runtime::Options options;
    options.contentRoot = (Testing::SourceDir() / "content").string();
    options.prefs = OpenPrefsFile((data / "prefs.sqlite").string());
    options.clock = std::make_unique<ManualClock>(now);
    options.seed = 7;
    Runtime runtime(std::move(options));
    EXPECT_TRUE(runtime.LoadScene("Game"));
    runtime.Run(3.0f, 0.1f); // the panel is made, the ad loads (1.5 s), the first showing waits 20 s
    runtime.Run(20.0f, 0.5f);
    auto* panel = Entity::FindByName("Meta")->GetComponentInChildren<DailyReward>(true);
    EXPECT_NE(panel, nullptr);
    if (!panel) return {};
    Entity* panelEntity = &panel->entity();
    DayResult result;
    panelEntity->GetComponent<GameEventListenerRewardInfo>()->Responce.AddListener([&](RewardInfo* info) {
        ++result.gifts;
        info->Reward().front()->Get(); // what the reward display does when its icons land
    });
    if (!panel->_back->activeSelf()) return result;
    result.day = panel->DaysPassed() + 1;
    panel->ClaimReward();
    return result;
}

TEST(DailyContent, AMonthOfDailyStartsWalksTheCalendarAndGivesAWeekPrizeEachWeek) {
    Testing::RegisterTypesOnce();
    Testing::TempDir data;
    const DateTime first(2026, 3, 1, 8, 0, 0);
    std::vector<int> days;
    int gifts = 0;
    for (int start = 0; start < 30; ++start) {
        const DayResult result = PlayOneStart(data.path(), first.AddDays(start).AddMinutes(start));
        days.push_back(result.day);
        gifts += result.gifts;
        // A second start on the same day finds the panel closed.
        if (start == 3) {
            EXPECT_EQ(PlayOneStart(data.path(), first.AddDays(start).AddHours(5)).day, 0);
        }
    }
    std::vector<int> expected;
    for (int start = 0; start < 30; ++start)
        expected.push_back(start % 28 + 1);
    EXPECT_EQ(days, expected);
    EXPECT_EQ(gifts, 30 - 4); // days 7, 14, 21 and 28 give a skin instead

    Runtime::Options options;
    options.contentRoot = (Testing::SourceDir() / "content").string();
    options.prefs = OpenPrefsFile((data.path() / "prefs.sqlite").string());
    Runtime runtime(std::move(options));
    int bought = 0;
    for (const char* skin : {"Bay", "Appaloosa", "Palomino", "Frost"})
        bought += Resources::Load<SkinData>(std::string("Data/Skins/") + skin)->Bougth() ? 1 : 0;
    EXPECT_EQ(bought, 4); // the free one and three week prizes; the fourth prize found nothing left
    EXPECT_GT(Resources::Load<GameCore::IntVariable>("Data/Player/Coins")->value(), 0);
}

} // namespace
