/*
 * Plays reward displays frame by frame and checks what reaches the balances, when, and in what
 * portions. A test hands rewards to the display, either directly, as a list or through a
 * RewardInfo, then lets simulated time pass with Run(). Icons pop up, fly and credit their share
 * on landing, which the fixture collects in `landings`. Other cases cover the layout of the icons,
 * the sound pitch, and displays that overlap or are cut short by quitting or destruction.
 */
#include "missions/rewards/RewardAnimation.h"

#include "RewardTestWorld.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "missions/rewards/RewardInfo.h"
#include "missions/rewards/SoundPitcher.h"

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

// Adds to the shared reward world a distance helper, a way to vary the icon width and a scene
// stopped halfway through a list.
class RewardDisplay : public QuestEngine::Testing::RewardTestWorld {
protected:
    static float Radius(Vector2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }
    // The layout depends on the width of the type's icon, so replacing the sprite is enough to
    // change the radius.
    void UseIconWidth(float width) { coin()->_icon = Sprite::Create(nullptr, Rect(0, 0, width, width)); }
    /// A list of 25 coins and 40 experience, stopped 30 s in: some coin icons have landed, the others
    /// fly, the experience still waits its turn.
    void ShowTwoRewardsAndStopMidway() {
        RewardCountRuntimeSet* set = display()._rewards.get();
        ASSERT_NE(set, nullptr);
        set->Add(Reward(coin(), 25));
        set->Add(Reward(xp(), 40));
        display().ShowReward();
        // 25 coins fly as ten icons and the second reward starts only 44 s in, so 30 s falls
        // inside the first one. The asserts below confirm this before a test builds on it.
        Run(30);
        ASSERT_GT(coins().value(), 0);
        ASSERT_LT(coins().value(), 25);
        ASSERT_EQ(experience().value(), 0);
    }
};

TEST_F(RewardDisplay, IconsCreditSharesThatSumToTheRewardInLandingOrder) {
    // At most ten icons are shown. Each carries count / 10 and the remainder goes one by one to
    // the first to land: 25 gives 2 each with 5 left over, hence five 3s and then five 2s. Up to
    // ten, each icon is worth 1.
    struct Case {
        int count;
        std::vector<int> landings;
    } cases[] = {{1, {1}},
                 {7, std::vector<int>(7, 1)},
                 {10, std::vector<int>(10, 1)},
                 {11, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                 {25, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}}};
    int total = 0;
    for (const Case& c : cases) {
        landings.clear();
        display().AnimateReward(Reward(coin(), c.count));
        // Two frames are enough for the icons to be taken from the pool, and too few for one to
        // land.
        Run(0.1f);
        EXPECT_EQ(IconsOut(), static_cast<int>(c.landings.size())) << c.count;
        Run(41);
        // The balance is not reset between cases, so the expected value grows: 1, 8, 18, 29, 54.
        total += c.count;
        EXPECT_EQ(landings, c.landings) << c.count;
        EXPECT_EQ(display().rewardsValues, c.landings) << c.count;
        EXPECT_EQ(coins().value(), total);
        EXPECT_EQ(IconsOut(), 0) << "every icon goes back to the pool";
    }
    // The stored value must match the balance in memory, here 54 after the last case.
    EXPECT_EQ(runtime().prefs().GetInt("Coins"), total);
}

TEST_F(RewardDisplay, EachShareIsMultipliedByTheTypesPrice) {
    // Four icons of one unit each are worth 5 apiece, so the balance ends at 4 x 5 = 20.
    coin()->_price = 5;
    display().AnimateReward(Reward(coin(), 4));
    Run(17);
    EXPECT_EQ(coins().value(), 20);
    EXPECT_EQ(landings, (std::vector<int>{5, 5, 5, 5}));
}

TEST_F(RewardDisplay, LayoutAndRadiusFollowTheCountAndTheIconWidth) {
    struct Case {
        int count;
        float width, radius;
        // At width 100 both 2 and 10 icons lie at radius 150, so the width sets the radius. The
        // count decides whether an icon takes the centre: 2 and 3 leave it free, 1, 4 and 10 use
        // it.
        bool centre;
    } cases[] = {{1, 100, 0, true},
                 {2, 100, 150, false},
                 {3, 60, 128, false},
                 {4, 200, 195, true},
                 {10, 100, 150, true}};
    for (const Case& c : cases) {
        UseIconWidth(c.width);
        display().AnimateReward(Reward(coin(), c.count));
        // Copied, so the expected positions stay fixed while the display goes on running.
        const std::vector<Vector2> points = display()._points;
        ASSERT_EQ(points.size(), static_cast<size_t>(c.count)) << c.count;
        EXPECT_EQ(points[0] == Vector2(0, 0), c.centre) << c.count;
        // A centre point has radius 0 and would fail the distance check, so the loop starts after
        // it.
        for (size_t i = c.centre ? 1 : 0; i < points.size(); ++i)
            EXPECT_NEAR(Radius(points[i]), c.radius, 0.01f) << c.count << " point " << i;
        if (c.count == 2 || c.count == 3) {
            // Evenly spread on the circle: 180 or 120 degrees apart, so the points add up to the centre.
            Vector2 sum;
            for (const Vector2& p : points)
                sum = sum + p;
            EXPECT_NEAR(Radius(sum), 0, 0.01f) << c.count;
        }
        Run(0.1f);
        // The icons stand on the laid-out points.
        Entity& canvas = display().entity();
        for (size_t i = 0; i < canvas.childCount(); ++i) {
            // The canvas also holds the background and may hold returned icons, so only active
            // children named like the icon template are compared.
            auto* rect = dynamic_cast<RectTransform*>(&canvas.childAt(i).transform());
            if (!rect || !canvas.childAt(i).activeSelf() ||
                !canvas.childAt(i).name().starts_with("RewardIcon"))
                continue;
            // Icons are matched to any laid-out point, because the order of the children need not
            // follow the order of the points.
            bool onPoint = false;
            for (const Vector2& p : points)
                onPoint = onPoint || Radius(rect->anchoredPosition() - p) < 0.01f;
            EXPECT_TRUE(onPoint) << c.count;
        }
        // Lets this case's icons land, so the next case finds none of them still on the canvas.
        Run(45);
    }
    // The counts of all cases together: 1 + 2 + 3 + 4 + 10 = 20.
    EXPECT_EQ(coins().value(), 20);
}

TEST_F(RewardDisplay, ACircleOfOneIconOrNoneIsTheCentreOnly) {
    for (int icons : {0, 1}) {
        // Sets the icon count directly and calls the layout step alone. With fewer than two icons
        // the 150 passed in must not move the point off the centre.
        display().countIcons = icons;
        display().CalculatePointsWithAngle(150, 0);
        ASSERT_EQ(display()._points.size(), 1u);
        EXPECT_EQ(display()._points[0], Vector2(0, 0));
    }
}

TEST_F(RewardDisplay, ARewardInfoRunsOnUnscaledTimeInEventOrder) {
    // With a time scale of 0 only unscaled time advances, so a display that used game time would
    // never finish.
    Time::SetTimeScale(0);
    const float gameTime = Time::time();
    auto* info = runtime().CreateAsset<RewardInfo>("Daily");
    info->_reward = {Reward(coin(), 1)};
    std::vector<std::string> order;
    std::vector<float> at;
    const float start = Time::unscaledTime();
    // Stores each event with its unscaled time since the start; both vectors grow together, so one
    // index fits both.
    auto note = [&](const std::string& what) {
        order.push_back(what);
        at.push_back(Time::unscaledTime() - start);
    };
    info->_prepareForRewardShow.AddListener([&] { note("prepare"); });
    info->_rewardGeted.AddListener([&] { note("geted"); });
    display()._onCompleteAnimation.AddListener([&] { note("complete"); });
    coins().OnValueChanged.Add([&](int) { note("coin"); });
    display().ShowReward(info);
    EXPECT_TRUE(display().back->activeSelf());
    Run(4);
    // Pop-up 2 s, flight 0.5 s; the end step comes after 2 s whatever the count, the taken event 1 s later.
    ASSERT_EQ(order, (std::vector<std::string>{"prepare", "complete", "coin", "geted"}));
    const float expected[] = {0, 2, 2.5f, 3};
    // 0.11 s allows for about two frames of 0.05 s, as events can only fall on frame boundaries.
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], 0.11f) << order[i];
    EXPECT_FALSE(display().back->activeSelf());
    EXPECT_EQ(coins().value(), 1);
    EXPECT_EQ(Time::time(), gameTime) << "the game clock stayed paused";
}

TEST_F(RewardDisplay, ZeroAndNegativeCountsShowNothing) {
    display().AnimateReward(Reward(coin(), 0));
    EXPECT_TRUE(log().Contains("Not Reward Count"));
    display().AnimateReward(Reward(coin(), -3));
    EXPECT_TRUE(log().Contains("negative count"));
    // Gives icons the frames they would need to appear, so a count of 0 means none were started.
    Run(0.1f);
    EXPECT_EQ(IconsOut(), 0);
    // In a list, an empty reward is skipped and the others still land.
    RewardCountRuntimeSet* set = display()._rewards.get();
    ASSERT_NE(set, nullptr);
    set->Add(Reward(coin(), 0));
    set->Add(Reward(xp(), 5));
    display().ShowReward();
    Run(30);
    EXPECT_EQ(coins().value(), 0);
    EXPECT_EQ(experience().value(), 5);
}

TEST_F(RewardDisplay, AListShowsEachRewardAfterTheOneBeforeHasLanded) {
    RewardCountRuntimeSet* set = display()._rewards.get();
    ASSERT_NE(set, nullptr);
    set->Add(Reward(coin(), 25));
    set->Add(Reward(xp(), 40));
    display().ShowReward();
    // One second before the second reward is due, so the coins are complete and experience is
    // untouched. The next 42 s reach 85 s, enough for its ten icons of 4 to land.
    Run(43);
    EXPECT_EQ(coins().value(), 25);
    EXPECT_EQ(experience().value(), 0) << "the second reward starts (10 + 1) x (2 + 2) = 44 s in";
    Run(42);
    EXPECT_EQ(experience().value(), 40);
    EXPECT_EQ(coins().value(), 25);
}

TEST_F(RewardDisplay, OverlappingDisplaysCreditTheirOwnTypeAndAmount) {
    display().AnimateReward(Reward(coin(), 25));
    Run(1);
    display().AnimateReward(Reward(xp(), 40));
    Run(7);
    // A second display on the same canvas joins in while both still fly.
    RewardAnimation* other = display().entity().AddComponent<RewardAnimation>();
    // Sharing the pool and the canvas puts the icons of both displays among the same children, so
    // IconsOut() counts them together.
    other->_pool = display()._pool;
    other->AnimateReward(Reward(coin(), 7));
    Run(45);
    // 25 from the first display and 7 from the second.
    EXPECT_EQ(coins().value(), 32);
    EXPECT_EQ(experience().value(), 40);
    EXPECT_EQ(IconsOut(), 0);
}

TEST_F(RewardDisplay, WhatStillFliesOrWaitsIsCreditedWhenTheGameQuits) {
    ShowTwoRewardsAndStopMidway();
    runtime().Quit();
    EXPECT_EQ(coins().value(), 25);
    EXPECT_EQ(experience().value(), 40);
    EXPECT_EQ(runtime().prefs().GetInt("Coins"), 25) << "credited before the store is saved";
}

TEST_F(RewardDisplay, WhatStillFliesOrWaitsIsCreditedOnceWhenTheDisplayGoesAway) {
    ShowTwoRewardsAndStopMidway();
    // Destroys only the component, not its entity. From here on display() and IconsOut() must not
    // be used, since both dereference the component.
    Engine::DestroyImmediate(&display());
    EXPECT_EQ(coins().value(), 25);
    EXPECT_EQ(experience().value(), 40);
    // Longer than both rewards would have needed, so a late second credit would show up in the
    // balances.
    Run(90);
    EXPECT_EQ(coins().value(), 25) << "icons still in flight credit nothing more";
    EXPECT_EQ(experience().value(), 40);
}

TEST_F(RewardDisplay, ThePitchStepsDownOnceForEachIconOfASeveralIconReward) {
    Entity* speaker = Entity::Create("Speaker");
    speaker->AddComponent<AudioSource>();
    auto* pitcher = speaker->AddComponent<SoundPitcher>();
    // 20 steps over a span of 2 make each step 0.1. A single icon leaves the pitch at 1, while
    // seven lower it by 7 x 0.1 to 0.3.
    pitcher->SetStepCout(20);
    display()._pitcher = pitcher;
    display().AnimateReward(Reward(coin(), 1));
    Run(3);
    EXPECT_FLOAT_EQ(pitcher->pitch(), 1);
    display().AnimateReward(Reward(coin(), 7));
    Run(30);
    EXPECT_NEAR(pitcher->pitch(), 0.3f, 1e-4f);
    pitcher->ResetPitch();
    EXPECT_FLOAT_EQ(pitcher->pitch(), 1);
}

} // namespace
