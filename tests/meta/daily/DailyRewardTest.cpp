/*
 * Drives the daily reward panel on generated content with a hand-set clock, a fake ad service and
 * fake analytics, and checks which day it offers, what a claim gives and what gets stored. A test
 * first calls Open, which writes the content, starts the runtime and loads the scene, then moves
 * the clock, calls Show and ClaimReward, and reads the outcome through the small helpers.
 * Show(false) is the ordinary opening, which waits for an ad and for 24 hours after a claim;
 * Show(true) is the notification entry, which does not. Gifts arrive through the reward event and
 * collect in one list that lasts across repeated openings.
 */
#include "meta/daily/DailyReward.h"

#include "DailyWorld.h"
#include "GameCore/variables/IntVariable.h"
#include "RuntimeFixture.h"
#include "engine/core/Entity.h"
#include "engine/runtime/Content.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/ServiceRegistry.h"
#include "meta/daily/DailyRewardDataCollection.h"
#include "meta/daily/DailyRewardWeekPrize.h"
#include "meta/daily/DayRewardSlot.h"
#include "meta/skins/FavoriteSkinsCollection.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinsDataCollection.h"
#include "missions/rewards/GameEventRewardInfo.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;
using namespace QuestEngine;

namespace {

// StartedDaysAgo counts back from this moment and the expected stored dates are built from it, so
// it has to equal the time at which the fixture's clock starts.
const DateTime kFirstDay(2026, 3, 14, 9, 30, 0);

// Holds one opened panel at a time. The registry owns the two fakes and the scene owns the panel,
// so the raw pointers here are good only until the next Open, which sets them anew.
class Calendar : public Testing::RuntimeFixture {
protected:
    // The panel over skins A (100) and B (200) beside the free Zebra; `before` runs on the fresh store.
    void Open(const std::function<void(Prefs&)>& before = {}, const std::string& collectionExtra = {},
              const std::string& extraEntities = {}) {
        // All content goes to disk before StartRuntime, and extras a test needs as files must be
        // written before it calls Open.
        MetaTests::WriteSkins(dir, {{"Zebra", 0}, {"A", 100}, {"B", 200}});
        MetaTests::WriteCalendar(dir, collectionExtra);
        dir.Write("project.json", R"({"scenes": ["Daily"]})");
        dir.Write("scenes/Daily.scene.json",
                  R"({"entities": [)" + MetaTests::PanelEntity() + extraEntities + "]}");
        StartRuntime(dir.path().string());
        auto adsService = std::make_unique<FakeAdsSdk>();
        // The plain pointer is taken before the move, because afterwards the unique_ptr is empty
        // and the test could no longer steer the fake.
        ads = adsService.get();
        // An ad is ready by default, so that an ordinary Show opens at once; tests about waiting
        // switch this off.
        ads->SetLoaded(AdType::RewardedVideo, true);
        runtime().System<ServiceRegistry>().SetAds(std::move(adsService));
        auto analyticsService = std::make_unique<FakeAnalytics>();
        analytics = analyticsService.get();
        runtime().System<ServiceRegistry>().SetAnalytics(std::move(analyticsService));
        // Stored values have to be in place before the scene loads, since objects in it may read
        // them while loading.
        if (before) before(runtime().prefs());
        ASSERT_TRUE(runtime().LoadScene("Daily"));
        panel = Entity::FindByName("Daily")->GetComponent<DailyReward>();
        // Records the amount the event carried, not the coins in the player's purse, so a claim on
        // day 3 appears as 30.
        Entity::FindByName("Daily")->GetComponent<GameEventListenerRewardInfo>()->Responce.AddListener(
            [this](RewardInfo* info) { gifts.push_back(info->Reward().front()->Count()); });
    }
    // Stores the start `days` before now (the panel's clock reads kFirstDay until a test moves it).
    static std::function<void(Prefs&)> StartedDaysAgo(double days) {
        // The day count is captured by value because the function runs later, inside Open. With
        // days = 2 it stores 12 March 2026, 09:30.
        return [days](Prefs& prefs) {
            prefs.SetString("StartDailyRewardDate", kFirstDay.AddDays(-days).ToString());
        };
    }
    // Only the backdrop is switched off, which is also what Shown reads, so a later Show that
    // stays closed can be told from one that opens.
    void Hide() { panel->_back->SetActive(false); }
    bool Shown() const { return panel->_back->activeSelf(); }
    bool ClaimShown() const { return panel->_claim->activeSelf(); }
    bool OkShown() const { return panel->_ok->activeSelf(); }
    // Day 1 is index 0. The cast gives null for an entry of another slot type, so the helpers
    // built on this are for ordinary days, not prize days.
    DayRewardSlot* Slot(int day) const {
        return dynamic_cast<DayRewardSlot*>(panel->Slots()[size_t(day - 1)].get());
    }
    DailyRewardWeekPrize* Prize() const { return panel->_weekPrize.get(); }
    // The sprite's name tells the state of the day: "Done", "Today" or "ToCome", the three looks
    // WriteCalendar writes.
    std::string Look(int day) const {
        Sprite* sprite = Slot(day)->_background->sprite();
        return sprite ? sprite->name() : "none";
    }
    bool Checked(int day) const { return Slot(day)->_checkmark->activeSelf(); }
    static SkinData* Skin(const std::string& name) { return Resources::Load<SkinData>("Data/Skins/" + name); }
    static FavoriteSkinsCollection* Favorites() {
        return Resources::Load<FavoriteSkinsCollection>("Data/Favorites");
    }
    // The default text keeps a key that was never written apart from one stored as an empty
    // string, which the prize tests expect.
    std::string Stored(const std::string& key) { return runtime().prefs().GetString(key, "(absent)"); }

    Testing::TempDir dir;
    FakeAdsSdk* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    DailyReward* panel = nullptr;
    // Amounts in the order they were given. Open does not empty the list, so tests that open
    // several times clear it between cases.
    std::vector<int> gifts;
};

// With no stored start date, Show has to store the current time as the start and count zero days
// passed, which is shown to the player as day 1.
TEST_F(Calendar, AFirstRunStartsTheCalendarAndOffersDayOne) {
    Open();
    panel->Show(false);

    EXPECT_EQ(Stored("StartDailyRewardDate"), "03/14/2026 09:30:00");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(OkShown());
    // The scene has 24 day slots and one prize slot, yet the list covers all 28 days of the
    // calendar.
    ASSERT_EQ(panel->Slots().size(), 28u);
    EXPECT_EQ(Look(1), "Today");
    EXPECT_EQ(Look(2), "ToCome");
    EXPECT_FALSE(Checked(1));
    EXPECT_TRUE(Slot(1)->PulseTween().IsActive());
    EXPECT_FALSE(Slot(2)->PulseTween().IsActive());
    EXPECT_EQ(Slot(1)->_day->text(), "day 1");
    EXPECT_EQ(Slot(2)->_count->text(), "20");
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name, "Daily Reward");
    EXPECT_EQ(std::get<int64_t>(analytics->events()[0].values.at("Days Passed")), 0);

    panel->ClaimReward();
    EXPECT_EQ(gifts, std::vector<int>{10});
    EXPECT_EQ(Stored("LastShowed"), "03/14/2026 09:30:00");
    // The ad call must come last: claiming gives the gift and also asks for the rewarded video.
    EXPECT_EQ(ads->calls().back(), "Show(" + std::to_string(int(AdType::RewardedVideo)) + ", default)");
}

// When every reading moves the clock, two readings within one Show differ. That small difference
// must not make a fresh start look like a claimed or a later day.
TEST_F(Calendar, AFirstShowingOffersTheGiftAlsoWhenTheClockRunsBetweenReadings) {
    Open();
    // A running clock: each reading a microsecond after the one before.
    clock().AdvanceEachRead(TimeSpan(10));
    panel->Show(false);

    ASSERT_TRUE(Shown());
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(Look(1), "Today");
    panel->ClaimReward();
    EXPECT_EQ(gifts, std::vector<int>{10});
    Hide();
    panel->Show(false); // the claim just made closes the panel
    EXPECT_FALSE(Shown());
}

// The start is 12 March 09:30, so at 10:00 on 14 March two whole days have passed. That is day 3,
// with a gift of 3 x 10 = 30.
TEST_F(Calendar, AClaimClosesTheOrdinaryOpeningForTwentyFourHours) {
    Open(StartedDaysAgo(2));
    clock().Set(DateTime(2026, 3, 14, 10, 0, 0));
    panel->Show(false);
    panel->ClaimReward();
    EXPECT_EQ(gifts, std::vector<int>{30});
    Hide();

    clock().Set(DateTime(2026, 3, 15, 9, 59, 59)); // a new calendar day already, but not 24 hours
    panel->Show(false);
    EXPECT_FALSE(Shown());
    // Exactly 24 hours after the claim is enough. Three days and half an hour have passed since
    // the start, so the panel offers day 4.
    clock().Set(DateTime(2026, 3, 15, 10, 0, 0));
    panel->Show(false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Look(4), "Today");
}

// The offered day follows the start date and not the number of claims. After day 1 and three days
// away, days 2 and 3 look done though they were never claimed, and the next gift is 40.
TEST_F(Calendar, DaysAwayAreLost) {
    Open();
    panel->Show(false);
    panel->ClaimReward();
    Hide();
    clock().Advance(TimeSpan::FromDays(3));
    panel->Show(false);

    for (int day : {1, 2, 3}) {
        EXPECT_EQ(Look(day), "Done") << day;
        EXPECT_TRUE(Checked(day)) << day;
    }
    EXPECT_EQ(Look(4), "Today");
    EXPECT_FALSE(Checked(4));
    panel->ClaimReward();
    EXPECT_EQ(gifts, (std::vector<int>{10, 40}));
}

// Zero and five days passed are days 1 and 6, where only OK is left after today's claim. Six and
// thirteen are days 7 and 14, where the claim button shows even so.
TEST_F(Calendar, TheNotificationEntryAfterTodaysClaimOffersOkExceptOnAPrizeDay) {
    struct Case {
        double daysPassed;
        bool ok;
    };
    for (const Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{13, false}}) {
        SCOPED_TRACE(c.daysPassed);
        gifts.clear();
        Open(StartedDaysAgo(c.daysPassed));
        ads->SetLoaded(AdType::RewardedVideo, false); // the notification entry does not wait for an ad
        // A claim 90 minutes before the clock's time. It is stored after the scene has loaded, so
        // Show has to read it from the store when called.
        runtime().prefs().SetString("LastShowed", DateTime(2026, 3, 14, 8, 0, 0).ToString());
        panel->Show(true);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(OkShown(), c.ok);
        EXPECT_EQ(ClaimShown(), !c.ok);
        EXPECT_EQ(analytics->events().back().name, "Eneter by Daily Reward Notification");
    }
}

// Day 6 leaves a prepared gift of coins in the panel. Showing day 7 has to drop it, or the claim
// would give the coins together with the skin.
TEST_F(Calendar, APrizeDayGivesTheSkinOnlyEvenAfterAnEarlierShowingPreparedAGift) {
    Open([](Prefs& prefs) {
        StartedDaysAgo(5)(prefs);
        prefs.SetString("Favorites", R"(["A","B"])");
        prefs.SetString("SavedLastFavoriteSkin", "B");
    });
    panel->Show(false); // day 6 prepares its coins; not claimed
    ASSERT_NE(panel->CurrentRewardInfo(), nullptr);
    Hide();
    clock().Advance(TimeSpan::FromDays(1));
    panel->Show(false); // day 7

    EXPECT_EQ(panel->CurrentRewardInfo(), nullptr);
    EXPECT_TRUE(Prize()->_skinHorse->activeSelf());
    // The prize material previews the reserved skin before the claim; the player material must
    // carry its texture afterwards.
    EXPECT_EQ(Prize()->_prizeSkinMaterial->mainTexture(), Skin("B")->Texture());
    panel->ClaimReward();

    EXPECT_TRUE(gifts.empty());
    EXPECT_TRUE(Skin("B")->Bougth());
    EXPECT_EQ(Stored("B"), R"({"Bougth":true,"Favorite":false})");
    EXPECT_EQ(Prize()->_playerSkinMaterial->mainTexture(), Skin("B")->Texture());
    // The skin won leaves the favourites, and the last one still listed, A, becomes the next
    // reserved prize.
    EXPECT_EQ(Stored("Favorites"), R"(["A"])");
    EXPECT_EQ(Stored("SavedLastFavoriteSkin"), "A");
}

// The label is the next multiple of seven at or after the current day: 6 days passed is day 7 and
// still reads "DAY 7", while 7 passed is day 8 and reads "DAY 14".
TEST_F(Calendar, ThePrizeSlotShowsTheDayOfTheComingWeek) {
    struct Case {
        double daysPassed;
        const char* label;
    };
    for (const Case c : {Case{0, "DAY 7"}, Case{6, "DAY 7"}, Case{7, "DAY 14"}, Case{13, "DAY 14"},
                         Case{20, "DAY 21"}, Case{27, "DAY 28"}}) {
        SCOPED_TRACE(c.daysPassed);
        Open(StartedDaysAgo(c.daysPassed));
        panel->Show(false);
        EXPECT_EQ(Prize()->_dayText->text(), c.label);
    }
}

TEST_F(Calendar, AReservedPrizeOfNoSkinOrOfABoughtSkinIsReplaced) {
    struct Case {
        const char* reserved;
        const char* favorites;
        const char* given;     // the skin the claim buys; empty for a random one
        const char* nextSaved; // the reserved prize afterwards
    };
    // First, Ghost is no skin, so the last favourite B is given and A is reserved next. Second,
    // Zebra is free and so already bought; A is given and nothing remains to reserve. Third,
    // neither the reserved name nor the favourite exists, so the choice falls to a random unbought
    // skin.
    for (const Case c : {Case{"Ghost", R"(["A","B"])", "B", "A"}, Case{"Zebra", R"(["A"])", "A", ""},
                         Case{"Ghost", R"(["Ghost2"])", "", ""}}) {
        SCOPED_TRACE(c.reserved);
        Open([&](Prefs& prefs) {
            StartedDaysAgo(6)(prefs);
            prefs.SetString("Favorites", c.favorites);
            prefs.SetString("SavedLastFavoriteSkin", c.reserved);
        });
        panel->Show(false);
        panel->ClaimReward();
        if (*c.given) {
            EXPECT_TRUE(Skin(c.given)->Bougth());
            EXPECT_EQ(Prize()->_playerSkinMaterial->mainTexture(), Skin(c.given)->Texture());
        } else {
            EXPECT_NE(Skin("A")->Bougth(), Skin("B")->Bougth()); // exactly one random unbought skin
        }
        EXPECT_EQ(Stored("SavedLastFavoriteSkin"), c.nextSaved);
        // Replacing a reserved prize must leave a warning in the log in each of the three cases.
        EXPECT_FALSE(log().Messages(LogLevel::Warning).empty());
    }
}

// A and B are stored as bought and Zebra is free, so no skin is left to win. The picture then
// takes the place of the horse, and the claim raises the event for an empty prize.
TEST_F(Calendar, WithEverySkinBoughtThePrizeSaysSo) {
    Open([](Prefs& prefs) {
        StartedDaysAgo(6)(prefs);
        prefs.SetString("A", R"({"Bougth":true,"Favorite":false})");
        prefs.SetString("B", R"({"Bougth":true,"Favorite":false})");
    });
    int none = 0;
    Prize()->_onNoMoreSkinsAvailable.AddListener([&] { ++none; });
    panel->Show(false);
    EXPECT_FALSE(Prize()->_skinHorse->activeSelf());
    EXPECT_TRUE(Prize()->_prize->activeSelf());
    panel->ClaimReward();
    EXPECT_EQ(none, 1);
    // The claim counts as made although it gave nothing.
    EXPECT_EQ(Stored("LastShowed"), kFirstDay.ToString());
}

// Show(true) is used because it opens again and again without regard to ads or earlier claims.
TEST_F(Calendar, ShowingAgainKeepsTheSlotsAndOnePulse) {
    Open();
    panel->Show(true);
    panel->Show(true);
    EXPECT_EQ(panel->Slots().size(), 28u);
    // Copied before the next Show, so that the old pulse can still be asked about after the slot
    // has started a new one.
    const Tween first = Slot(1)->PulseTween();
    panel->Show(true);
    EXPECT_FALSE(first.IsActive()); // the previous pulse ended, not left running beside the new one
    EXPECT_TRUE(Slot(1)->PulseTween().IsActive());
    // Half a second lets the pulse change the scale. Hiding must then stop it and put the scale
    // back to 1, or the slot would stay at a size from mid-pulse.
    runtime().Run(0.5f);
    Hide();
    EXPECT_FALSE(Slot(1)->PulseTween().IsActive());
    EXPECT_EQ(Slot(1)->transform().localScale(), Vector3(1, 1, 1));
}

// The second claim comes with no frame between, so the panel itself must refuse it: one gift and
// one ad, not two.
TEST_F(Calendar, ADoubleTapGrantsOnce) {
    Open();
    panel->Show(false);
    panel->ClaimReward();
    panel->ClaimReward();
    EXPECT_EQ(gifts, std::vector<int>{10});
    EXPECT_EQ(std::count(ads->calls().begin(), ads->calls().end(),
                         "Show(" + std::to_string(int(AdType::RewardedVideo)) + ", default)"),
              1);
}

// An entry without reward info that is no prize day must not stop the claim: no gift is sent, but
// the time is still stored.
TEST_F(Calendar, AnEntryWithoutARewardStillRecordsTheClaim) {
    Open(StartedDaysAgo(11)); // day 12 has no reward info
    panel->Show(false);
    EXPECT_EQ(panel->CurrentRewardInfo(), nullptr);
    panel->ClaimReward();
    EXPECT_TRUE(gifts.empty());
    EXPECT_EQ(Stored("LastShowed"), kFirstDay.ToString());
}

TEST_F(Calendar, TheOrdinaryOpeningWaitsForAnAd) {
    Open();
    ads->SetLoaded(AdType::RewardedVideo, false);
    panel->Show(false);
    panel->Show(false); // asked again meanwhile: still one retry pending
    EXPECT_FALSE(Shown());
    runtime().Run(10);
    ads->SetLoaded(AdType::RewardedVideo, true);
    // In all 20.5 seconds have passed since the first asking. By then the retry must have found
    // the ad, and the single analytics event proves that two askings led to one showing.
    runtime().Run(10.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(analytics->events().size(), 1u);
}

// The calendar restarts at day 1 whenever the day count leaves 0..27.
TEST_F(Calendar, RestartsWhenTheDayCountLeavesTheCalendar) {
    struct Case {
        double daysPassed;
        bool restarts;
    };
    // The cases sit on both sides of each limit: 27 days passed is day 28, the last, and 28 is the
    // first count to restart. A start three days in the future, as after the clock was set back,
    // restarts too.
    for (const Case c :
         {Case{-3, true}, Case{0, false}, Case{27, false}, Case{28, true}, Case{29, true}, Case{400, true}}) {
        SCOPED_TRACE(c.daysPassed);
        Open(StartedDaysAgo(c.daysPassed));
        panel->Show(false);
        // A restart moves the stored start to now; otherwise the old start has to remain
        // untouched.
        const DateTime start = kFirstDay.AddDays(c.restarts ? 0 : -c.daysPassed);
        EXPECT_EQ(Stored("StartDailyRewardDate"), start.ToString());
        EXPECT_EQ(panel->DaysPassed(), c.restarts ? 0 : int(c.daysPassed));
        panel->ClaimReward();
        ASSERT_EQ(gifts.size(), c.daysPassed == 27 ? 0u : 1u); // day 28 is a prize day
        // Every Open adds a listener that writes to this same list, so a gift left here would
        // spoil the next case's count.
        gifts.clear();
    }
}

// When the collection names a variable for the start date, the restart must change that variable
// as well as the calendar's count.
TEST_F(Calendar, ARestartGoesThroughTheStartDateVariable) {
    dir.Write("Resources/Data/StartDailyRewardDate.asset.json",
              R"({"type": "GameCore.DateTimeVariable", "isSavable": true})");
    // The extra collection member links the variable to the calendar, and the Holder entity makes
    // the scene refer to the same asset.
    Open(StartedDaysAgo(30), R"(, "_startDate": {"asset": "Resources/Data/StartDailyRewardDate"})",
         R"(, {"name": "Holder", "components": [{"type": "GameCore.OnStartSceneEvent",
               "OnStart": [{"target": {"asset": "Resources/Data/StartDailyRewardDate"}, "method": "ShowValue"}]}]})");
    auto* variable = Resources::Load<GameCore::DateTimeVariable>("Data/StartDailyRewardDate");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->value(), kFirstDay.AddDays(-30));
    panel->Show(false);
    EXPECT_EQ(variable->value(), kFirstDay);
    // The variable writes its own value to the store. Had the restart changed only the store, this
    // save would put the date of 30 days ago back.
    variable->OnDisable(); // the variable's own save, as at shut-down
    EXPECT_EQ(Stored("StartDailyRewardDate"), kFirstDay.ToString());
}

} // namespace
