#include "RuntimeFixture.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/services/SimulatedAdsSdk.h"
#include "meta/ads/AdsADListenerIsLoadedCondition.h"
#include "meta/ads/AdsBannerADListener.h"
#include "meta/ads/AdsInterstitialADListener.h"
#include "meta/ads/AdsRewardedVideoADListener.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace QuestEngine;
using Engine::AdType;

namespace {

class AdsADListenerTest : public Engine::Testing::RuntimeFixture {
protected:
    Engine::FakeAdsSdk& InstallFake() {
        auto fake = std::make_unique<Engine::FakeAdsSdk>();
        // Taken before the move, because the registry owns the SDK afterwards. The reference is
        // good only while this SDK stays installed, so a test that installs another must use the
        // new one.
        Engine::FakeAdsSdk& sdk = *fake;
        runtime().System<Engine::ServiceRegistry>().SetAds(std::move(fake));
        return sdk;
    }
    Engine::SimulatedAdsSdk& InstallSimulated() {
        Engine::SimulatedAdsSdk::Options options;
        // Short fixed times let the tests pick their run lengths: 1.1 s is enough to load, 5.5 s
        // to watch a video and 2.5 s to watch an interstitial.
        options.loadDelay = 1.0;
        options.rewardedVideoLength = 5.0;
        options.interstitialLength = 2.0;
        options.rewardAmount = 25;
        options.rewardName = "coins";
        auto simulated = std::make_unique<Engine::SimulatedAdsSdk>(options);
        Engine::SimulatedAdsSdk& sdk = *simulated;
        runtime().System<Engine::ServiceRegistry>().SetAds(std::move(simulated));
        return sdk;
    }
    // The wrappers' notification lines, without the SDK's own.
    std::vector<std::string> Lines() {
        // The filter goes by the "on" prefix, so a wrapper message that begins otherwise would not
        // be seen by these checks.
        std::vector<std::string> lines;
        for (const std::string& message : log().Messages())
            if (message.starts_with("on")) lines.push_back(message);
        return lines;
    }
};

TEST_F(AdsADListenerTest, RewardedVideoWatchedThroughTheSimulatedSdk) {
    Engine::SimulatedAdsSdk& sdk = InstallSimulated();
    auto* rewarded = runtime().CreateAsset<AdsRewardedVideoADListener>("RewardedVideo");
    std::vector<std::string> events;
    // The events are subscribed before Initialize and before the SDK starts, so that the first
    // notification is not missed.
    rewarded->_onRewardedVideoLoaded.AddListener(
        [&](bool p) { events.push_back("loaded " + std::to_string(p)); });
    rewarded->_onRewardedVideoShown.AddListener([&] { events.push_back("shown"); });
    rewarded->_onRewardedVideoFinished.AddListener([&](double amount, std::string name) {
        events.push_back("finished " + std::to_string(int(amount)) + name);
    });
    rewarded->_onRewardedVideoClosed.AddListener(
        [&](bool f) { events.push_back("closed " + std::to_string(f)); });
    rewarded->Initialize();
    sdk.Initialize("sample-ads-key", static_cast<int>(AdType::RewardedVideo), true);
    // Loading takes 1 s, so nothing can be ready straight after initialisation.
    EXPECT_FALSE(rewarded->IsLoaded());

    runtime().Run(1.1f);
    ASSERT_TRUE(rewarded->IsLoaded());
    int granted = 0;
    // This callback is not the reward: it runs before the video has been watched. The reward
    // arrives through _onRewardedVideoFinished, with the amount and name set in the options.
    rewarded->Show([&] { ++granted; });
    EXPECT_EQ(granted, 1); // at the request
    runtime().Run(5.5f);   // the video closes after 5 s; the next one is not loaded yet

    EXPECT_EQ(granted, 1); // not again when the watched video closes
    // std::to_string turns a bool into 0 or 1, whereas the log lines below spell it as False or
    // True.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 0", "shown", "finished 25coins", "closed 1"}));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"onRewardedVideoLoaded(precache : False)", "onRewardedVideoShown",
                                        "onRewardedVideoFinished (amount : 25, name : coins)",
                                        "onRewardedVideoClosed (finished: True)"}));
}

TEST_F(AdsADListenerTest, RewardedVideoNotificationsWithoutTheSdkTimeline) {
    InstallFake();
    auto* rewarded = runtime().CreateAsset<AdsRewardedVideoADListener>("RewardedVideo");
    std::vector<std::string> events;
    rewarded->_onRewardedVideoClicked.AddListener([&] { events.push_back("clicked"); });
    rewarded->_onRewardedVideoExpired.AddListener([&] { events.push_back("expired"); });
    rewarded->_onRewardedVideoFailedToLoad.AddListener([&] { events.push_back("failed"); });
    rewarded->Initialize();
    Engine::IRewardedVideoAdListener* receiver = Engine::Services::Ads().rewardedVideoListener();
    // Initialize has to register the asset itself as the SDK's receiver, so calling the receiver
    // is the same as the SDK notifying the asset.
    ASSERT_EQ(receiver, rewarded);
    receiver->OnRewardedVideoClicked();
    receiver->OnRewardedVideoExpired();
    receiver->OnRewardedVideoFailedToLoad();
    receiver->OnRewardedVideoShowFailed();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "expired", "failed"}));
    // The notifications are not handled alike: a click raises its event but writes no line, and a
    // failed show adds neither a line nor one of the three events.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"onRewardedVideoExpired", "onRewardedVideoFailedToLoad"}));
}

TEST_F(AdsADListenerTest, InterstitialWritesEachNotification) {
    Engine::SimulatedAdsSdk& sdk = InstallSimulated();
    auto* interstitial = runtime().CreateAsset<AdsInterstitialADListener>("Interstitial");
    interstitial->Initialize();
    sdk.Initialize("sample-ads-key", static_cast<int>(AdType::Interstitial), true);
    runtime().Run(1.1f);
    interstitial->Show("level_end");
    // The interstitial closes after 2 s. Stopping at 2.5 s leaves less than the 1 s a new load
    // takes, so only one loaded line appears.
    runtime().Run(2.5f);
    EXPECT_EQ(sdk.lastPlacement(), "level_end");

    Engine::IInterstitialAdListener* receiver = Engine::Services::Ads().interstitialListener();
    receiver->OnInterstitialClicked();
    receiver->OnInterstitialExpired();
    receiver->OnInterstitialFailedToLoad();
    receiver->OnInterstitialShowFailed();
    // Unlike the rewarded video, a click is logged here. A failed show again writes nothing.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"onInterstitialLoaded (isPrecache : False)", "onInterstitialShown",
                                        "onInterstitialClosed", "onInterstitialClicked",
                                        "onInterstitialExpired", "onInterstitialFailedToLoad"}));
}

// How often the callback of one Show(callback) runs, whatever the SDK reports afterwards.
TEST_F(AdsADListenerTest, CallbackRunsOncePerShowRequest) {
    // A case sets whether an ad is loaded and what happens after Show(callback) has returned.
    struct Case {
        const char* name;
        bool loaded;
        std::function<void(AdsADListener&)> afterwards;
    };
    const std::vector<Case> cases = {
        {"watched", true,
         [](AdsADListener&) {
             Engine::IRewardedVideoAdListener* receiver = Engine::Services::Ads().rewardedVideoListener();
             receiver->OnRewardedVideoShown();
             receiver->OnRewardedVideoFinished(1, "reward");
             receiver->OnRewardedVideoClosed(true);
         }},
        {"closed early", true,
         [](AdsADListener&) {
             Engine::Services::Ads().rewardedVideoListener()->OnRewardedVideoClosed(false);
         }},
        {"not loaded", false, [](AdsADListener&) {}},
        {"a later Show()", true,
         [](AdsADListener& listener) {
             // A later request without a callback must not run the earlier one again, and neither
             // must the close that follows.
             listener.Show();
             Engine::Services::Ads().rewardedVideoListener()->OnRewardedVideoClosed(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh SDK and a fresh listener for each case, so that no recorded call or pending
        // callback carries over.
        Engine::FakeAdsSdk& sdk = InstallFake();
        sdk.SetLoaded(AdType::RewardedVideo, c.loaded);
        auto* rewarded = runtime().CreateAsset<AdsRewardedVideoADListener>("RewardedVideo");
        rewarded->Initialize();
        int runs = 0;
        rewarded->Show([&] { ++runs; });
        c.afterwards(*rewarded);
        EXPECT_EQ(runs, 1);
        // The first call is checked, not the last, because the "a later Show()" case adds a second
        // one.
        EXPECT_EQ(sdk.calls().front(), "Show(128, default)"); // asked even without a loaded ad
    }
}

TEST_F(AdsADListenerTest, BannerShownDoesNotRunTheCallbackAgain) {
    Engine::FakeAdsSdk& sdk = InstallFake();
    auto* banner = runtime().CreateAsset<AdsBannerADListener>("Banner");
    banner->Initialize();
    int runs = 0;
    banner->Show([&] { ++runs; });
    // The callback has already run at the request, so neither of these two reports may add to the
    // count.
    Engine::Services::Ads().bannerListener()->OnBannerShown();
    Engine::Services::Ads().bannerListener()->OnBannerShown();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sdk.calls(), std::vector<std::string>{"Show(4, default)"});
}

TEST_F(AdsADListenerTest, CallbackMayRequestTheNextAd) {
    Engine::FakeAdsSdk& sdk = InstallFake();
    auto* interstitial = runtime().CreateAsset<AdsInterstitialADListener>("Interstitial");
    int first = 0, second = 0;
    // The inner Show is entered while the outer one is still running its callback. The wrapper
    // must cope with that: the first callback must not run twice, and the second must not be lost
    // when the outer call finishes.
    interstitial->Show([&] {
        ++first;
        interstitial->Show([&] { ++second; });
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(sdk.calls().size(), 2u);
}

TEST_F(AdsADListenerTest, IsLoadedConditionFollowsTheSdk) {
    Engine::FakeAdsSdk& sdk = InstallFake();
    auto* rewarded = runtime().CreateAsset<AdsRewardedVideoADListener>("RewardedVideo");
    auto* ready = runtime().CreateAsset<AdsADListenerIsLoadedCondition>("VideoReady");
    ready->_listener = rewarded;
    // The condition asks for the current state on each call, so its value follows the SDK in both
    // directions without being refreshed. The listener need not be initialised for this.
    EXPECT_FALSE(ready->Value());
    sdk.SetLoaded(AdType::RewardedVideo, true);
    EXPECT_TRUE(ready->Value());
    // A loaded interstitial must not satisfy a condition whose listener is for rewarded videos.
    sdk.SetLoaded(AdType::Interstitial, true);
    sdk.SetLoaded(AdType::RewardedVideo, false);
    EXPECT_FALSE(ready->Value());

    // Without a listener the condition is false and logs the missing field instead of failing.
    ready->_listener = {};
    EXPECT_FALSE(ready->Value());
    EXPECT_TRUE(log().Contains("'_listener' is not set"));
}

} // namespace
