/*
 * Builds the content the daily reward tests run on. WriteCalendar writes the assets into a
 * temporary directory, and PanelEntity returns the scene JSON for one panel that refers to them.
 * The two are tied together by path and id strings alone, so a renamed asset must be changed in
 * both. Favorites, Coins and the two materials are only referred to here; the caller has to supply
 * them, which the calendar tests do by calling WriteSkins first.
 */
#pragma once

#include "RuntimeFixture.h"
#include "meta/skins/SkinsWorld.h"

#include <string>
#include <vector>

namespace MetaTests {

/// The calendar content: 28 entries (coin gifts of day x 10 through "Data/CoinGift", none on the prize
/// days 7, 14, 21, 28 and, to show an entry without a reward, none on day 12), the rewarded video
/// placement, the gift event and the three looks.
inline void WriteCalendar(const Engine::Testing::TempDir& dir, const std::string& collectionExtra = {}) {
    std::string entries;
    for (int day = 1; day <= 28; ++day) {
        // The separator goes before each entry but the first. Day 3 starts as {"day": 3, "count":
        // 30.
        entries += std::string(entries.empty() ? "" : ", ") + R"({"day": )" + std::to_string(day) +
                   R"(, "count": )" + std::to_string(day * 10);
        // Entries without a reward keep their count, so day 12 says 120 but has nothing to give.
        if (day % 7 != 0 && day != 12) entries += R"(, "_info": {"asset": "Resources/Data/CoinGift"})";
        entries += "}";
    }
    // The extra text is placed right after the array, so it must begin with a comma and hold whole
    // members.
    dir.Write("Resources/Data/DailyRewardDataCollection.asset.json",
              R"({"type": "QuestEngine.DailyRewardDataCollection", "_rewards": [)" + entries + "]" +
                  collectionExtra + "}");
    dir.Write("Resources/Data/Coin.asset.json",
              R"({"type": "QuestEngine.RewardType", "_countVariable": {"asset": "Resources/Data/Coins"}})");
    // The count of 1 is not what a claim gives: the tests expect 10 on day 1, so the day's own
    // count has to take its place.
    dir.Write(
        "Resources/Data/CoinGift.asset.json",
        R"({"type": "QuestEngine.RewardInfo", "_reward": [{"_reward": {"asset": "Resources/Data/Coin"}, "_count": 1}]})");
    // The panel raises this asset and GiftListener hears it; both must name the same path for a
    // gift to arrive.
    dir.Write("Resources/Data/DailyGift.asset.json", R"({"type": "QuestEngine.GameEventRewardInfo"})");
    dir.Write("Resources/Data/RewardedVideo.asset.json",
              R"({"type": "QuestEngine.AdsRewardedVideoADListener"})");
    // The tests tell a slot's state by these sprite names.
    for (const char* look : {"Done", "ToCome", "Today"})
        dir.Write(std::string("Sprites/") + look + ".asset.json", R"({"type": "Engine.Sprite"})");
}

/// The panel entity: the backdrop (inactive) holding 24 day slots and the week prize, the two buttons,
/// and a listener "GiftListener" on the gift event.
inline std::string PanelEntity() {
    // There are 24 slots because four of the 28 days are prize days, which share the single week
    // prize. The index in each id keeps every slot's references pointing at its own parts, and the
    // comma after each slot lets the prize entity follow.
    std::string slots;
    for (int i = 0; i < 24; ++i) {
        const std::string n = std::to_string(i);
        slots += R"({"name": "Slot)" + n + R"(", "components": [
            {"type": "QuestEngine.DayRewardSlot", "_background": {"ref": "bg)" +
                 n + R"("}, "_day": {"ref": "day)" + n + R"("}, "_count": {"ref": "count)" + n +
                 R"("}, "_checkmark": {"ref": "check)" + n + R"("}},
            {"type": "Engine.Image", "id": "bg)" +
                 n + R"("}],
          "children": [
            {"name": "Day", "components": [{"type": "Engine.Label", "id": "day)" +
                 n + R"("}]},
            {"name": "Count", "components": [{"type": "Engine.Label", "id": "count)" +
                 n + R"("}]},
            {"id": "check)" +
                 n + R"(", "name": "Check", "active": false}]},
        )";
    }
    // Back, Claim and Ok start inactive, so a test that finds one active knows the panel switched
    // it on. The buttons are siblings of Back, not children, so hiding the backdrop leaves their
    // own state as it was.
    return R"({"id": "daily", "name": "Daily", "components": [
        {"type": "QuestEngine.DailyReward", "_gerRewardEvent": {"asset": "Resources/Data/DailyGift"},
         "_ads": {"asset": "Resources/Data/RewardedVideo"}, "_weekPrize": {"ref": "weekPrize"},
         "_back": {"ref": "back"}, "_claim": {"ref": "claim"}, "_ok": {"ref": "ok"},
         "_complete": {"_image": {"asset": "Sprites/Done"}}, "_noComplete": {"_image": {"asset": "Sprites/ToCome"}},
         "_now": {"_image": {"asset": "Sprites/Today"}}},
        {"type": "QuestEngine.GameEventListenerRewardInfo", "id": "GiftListener", "Event": {"asset": "Resources/Data/DailyGift"}}],
     "children": [
        {"id": "back", "name": "Back", "active": false, "children": [)" +
           slots + R"(
            {"id": "prizeEntity", "name": "WeekPrize", "components": [
                {"type": "QuestEngine.DailyRewardWeekPrize", "id": "weekPrize", "_dayText": {"ref": "prizeDay"},
                 "_favoriteSkinsCollection": {"asset": "Resources/Data/Favorites"}, "_skinHorse": {"ref": "horse"},
                 "_prize": {"ref": "picture"}, "_prizeSkinMaterial": {"asset": "Materials/Prize"},
                 "_playerSkinMaterial": {"asset": "Materials/Player"}}],
             "children": [
                {"name": "DayText", "components": [{"type": "Engine.Label", "id": "prizeDay"}]},
                {"id": "horse", "name": "Horse"},
                {"id": "picture", "name": "Picture"}]}]},
        {"id": "claim", "name": "Claim", "active": false},
        {"id": "ok", "name": "Ok", "active": false}]})";
}

} // namespace MetaTests
