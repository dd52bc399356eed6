/*
 * Compares the notifications of the simulated ads SDK, recorded as lines of text, with the
 * expected sequence. Most tests move a clock by hand, run one FrameUpdate and take the lines that
 * arrived since the last take. Show and CloseShowingAd do not notify inside the call; the line
 * arrives with the next FrameUpdate, so a step is usually a call followed by At. Two further tests
 * go through ServiceRegistry, one on real runtime frames and one with the recording fake.
 */
#include "engine/services/SimulatedAdsSdk.h"

#include "RuntimeFixture.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/ServiceRegistry.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Receives every kind of notification and writes each as one line.
class AdRecorder : public Object,
                   public IBannerAdListener,
                   public IInterstitialAdListener,
                   public IRewardedVideoAdListener {
public:
    // Lines since the last Take, in order of delivery. Reading them directly checks that nothing
    // has arrived without running an update.
    std::vector<std::string> lines;

    void OnBannerLoaded(int height, bool isPrecache) override {
        lines.push_back("BannerLoaded " + std::to_string(height) + (isPrecache ? " precache" : ""));
    }
    void OnBannerFailedToLoad() override { lines.push_back("BannerFailedToLoad"); }
    void OnBannerShown() override { lines.push_back("BannerShown"); }
    void OnBannerShowFailed() override { lines.push_back("BannerShowFailed"); }
    void OnBannerClicked() override { lines.push_back("BannerClicked"); }
    void OnBannerExpired() override { lines.push_back("BannerExpired"); }

    void OnInterstitialLoaded(bool) override { lines.push_back("InterstitialLoaded"); }
    void OnInterstitialFailedToLoad() override { lines.push_back("InterstitialFailedToLoad"); }
    void OnInterstitialShowFailed() override { lines.push_back("InterstitialShowFailed"); }
    void OnInterstitialShown() override { lines.push_back("InterstitialShown"); }
    void OnInterstitialClosed() override { lines.push_back("InterstitialClosed"); }
    void OnInterstitialClicked() override { lines.push_back("InterstitialClicked"); }
    void OnInterstitialExpired() override { lines.push_back("InterstitialExpired"); }

    void OnRewardedVideoLoaded(bool) override { lines.push_back("RewardedVideoLoaded"); }
    void OnRewardedVideoFailedToLoad() override { lines.push_back("RewardedVideoFailedToLoad"); }
    void OnRewardedVideoShowFailed() override { lines.push_back("RewardedVideoShowFailed"); }
    void OnRewardedVideoShown() override { lines.push_back("RewardedVideoShown"); }
    void OnRewardedVideoFinished(double amount, std::string name) override {
        // The cast drops the fraction, as to_string on the double would give "1.000000" instead of
        // "1".
        lines.push_back("RewardedVideoFinished " + std::to_string(static_cast<int>(amount)) + " " + name);
    }
    void OnRewardedVideoClosed(bool finished) override {
        lines.push_back(std::string("RewardedVideoClosed ") + (finished ? "finished" : "early"));
    }
    void OnRewardedVideoExpired() override { lines.push_back("RewardedVideoExpired"); }
    void OnRewardedVideoClicked() override { lines.push_back("RewardedVideoClicked"); }

    // Empties the list as it returns it, so each comparison sees only new lines.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

// The simulation on a clock the test moves by hand.
class SimulatedAds : public RuntimeFixture {
public:
    double now = 0;
    // Declared before ads: members are destroyed in reverse order, so the recorder outlives the
    // SDK it is registered with.
    AdRecorder recorder;
    SimulatedAdsSdk ads{SimulatedAdsSdk::Options{}, [this] { return now; }};

    SimulatedAds() {
        ads.SetBannerCallbacks(&recorder);
        ads.SetInterstitialCallbacks(&recorder);
        ads.SetRewardedVideoCallbacks(&recorder);
    }
    // Sets the clock, runs a single update and returns what it delivered. Passing the current time
    // again delivers only what is already due, such as the answer to a Show just made.
    Lines At(double time) {
        now = time;
        ads.FrameUpdate();
        return recorder.Take();
    }
};

// The timeline shows 1.5 s to load, 5 s to play and 1.5 s to reload. Show is called at 1.5, so the
// video ends at 6.5 and the next one is ready at 8.0; the checks at 1.4, 6.4 and 7.9 pin each step
// from below.
TEST_F(SimulatedAds, RewardedVideoLoadsPlaysFinishesClosesAndReloads) {
    ads.Initialize("sample-ads-key", static_cast<int>(AdType::RewardedVideo), true);
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(ads.consent());
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
    EXPECT_EQ(At(1.4), Lines{});
    EXPECT_EQ(At(1.5), Lines{"RewardedVideoLoaded"});
    EXPECT_TRUE(ads.IsLoaded(AdType::RewardedVideo));

    EXPECT_TRUE(ads.Show(AdType::RewardedVideo, "refill"));
    EXPECT_EQ(recorder.lines, Lines{}); // never inside the call
    // Showing uses up the loaded video at once, even before the Shown line is delivered.
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
    EXPECT_EQ(ads.lastPlacement(), "refill");
    EXPECT_EQ(At(2), Lines{"RewardedVideoShown"});
    EXPECT_EQ(At(6.4), Lines{});
    EXPECT_EQ(At(6.5), (Lines{"RewardedVideoFinished 1 reward", "RewardedVideoClosed finished"}));
    EXPECT_EQ(At(7.9), Lines{});
    EXPECT_EQ(At(8.0), Lines{"RewardedVideoLoaded"});
}

TEST_F(SimulatedAds, FailuresAreNotifiedToo) {
    // Nothing initialised: showing fails.
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
    // A refused Show returns false and also notifies the listener, again only on the next update.
    EXPECT_EQ(At(0), Lines{"RewardedVideoShowFailed"});

    // Without a key nothing loads, and the key is never printed.
    ads.Initialize("", static_cast<int>(AdType::RewardedVideo) | static_cast<int>(AdType::Banner), false);
    EXPECT_EQ(At(0), (Lines{"BannerFailedToLoad", "RewardedVideoFailedToLoad"}));
    EXPECT_FALSE(ads.initialized());
    EXPECT_TRUE(log().Contains("adsApplicationKey"));

    // A second full-screen ad while one plays fails; a video closed early gives no reward.
    ads.Initialize("secret-application-key", static_cast<int>(AdType::RewardedVideo) | 3, true);
    EXPECT_FALSE(log().Contains("secret-application-key"));
    // The log shows only the first three characters of the key, followed by a star.
    EXPECT_TRUE(log().Contains("sec*"));
    EXPECT_EQ(At(2), (Lines{"InterstitialLoaded", "RewardedVideoLoaded"}));
    EXPECT_TRUE(ads.Show(AdType::Interstitial));
    // Refused because the interstitial is still playing. The video stays loaded, so the Show after
    // the interstitial closes succeeds without another load.
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
    EXPECT_EQ(At(2), (Lines{"InterstitialShown", "RewardedVideoShowFailed"}));
    // The interstitial was shown at 2 and has closed by 5.
    EXPECT_EQ(At(5), (Lines{"InterstitialClosed"}));
    EXPECT_TRUE(ads.Show(AdType::RewardedVideo));
    EXPECT_EQ(At(5), Lines{"RewardedVideoShown"});
    // The video started at 5 and would have finished at 10. The update at 20 is past that time, so
    // a timer left running would add a Finished line there.
    ads.CloseShowingAd();
    EXPECT_EQ(At(5.5), Lines{"RewardedVideoClosed early"});
    EXPECT_EQ(At(20), (Lines{"InterstitialLoaded", "RewardedVideoLoaded"})); // the early end's timer is void
}

TEST_F(SimulatedAds, BannerStaysUntilHiddenAndNetworksAreRecorded) {
    ads.DisableNetwork("admob");
    ads.DisableNetwork("vungle");
    ads.Initialize("sample-ads-key", static_cast<int>(AdType::Banner), true);
    EXPECT_EQ(At(1.5), Lines{"BannerLoaded 50"});
    EXPECT_TRUE(ads.Show(AdType::Banner));
    EXPECT_TRUE(ads.Show(AdType::Banner)); // already shown: nothing new
    // A banner has no playing time: at 100 there is still just the one line, for both calls to
    // Show.
    EXPECT_EQ(At(100), Lines{"BannerShown"});
    // Unlike a video, a banner stays loaded while it is shown, so it can be shown again after Hide
    // without a new load.
    EXPECT_TRUE(ads.IsLoaded(AdType::Banner));
    ads.Hide(AdType::Banner);
    EXPECT_TRUE(ads.Show(AdType::Banner));
    EXPECT_EQ(At(100), Lines{"BannerShown"});
    EXPECT_FALSE(ads.IsNetworkEnabled("admob"));
    EXPECT_FALSE(ads.IsNetworkEnabled("vungle"));
    EXPECT_TRUE(ads.IsNetworkEnabled("facebook"));
}

TEST_F(SimulatedAds, DestroyedOrForeignReceiversAreSkipped) {
    // Implements the listener interface but does not derive from Object, so the SDK refuses it.
    struct NotAnObject : IBannerAdListener {
        void OnBannerLoaded(int, bool) override {}
        void OnBannerFailedToLoad() override {}
        void OnBannerShown() override {}
        void OnBannerShowFailed() override {}
        void OnBannerClicked() override {}
        void OnBannerExpired() override {}
    } foreign;
    ads.SetBannerCallbacks(&foreign);
    EXPECT_TRUE(log().Contains("not an engine object"));
    // The refused receiver also replaces the recorder that the fixture had registered, leaving no
    // banner listener.
    EXPECT_EQ(ads.bannerListener(), nullptr);

    {
        // Destroyed at the end of this block, while the load is still pending. The SDK must notice
        // this and report a null listener instead of calling into a dead object.
        AdRecorder shortLived;
        ads.SetRewardedVideoCallbacks(&shortLived);
        ads.Initialize("sample-ads-key", static_cast<int>(AdType::RewardedVideo), true);
    }
    EXPECT_EQ(ads.rewardedVideoListener(), nullptr);
    EXPECT_EQ(At(2), Lines{}); // delivered to nobody, and nothing crashes
    // The load completes even though nobody is left to be told.
    EXPECT_TRUE(ads.IsLoaded(AdType::RewardedVideo));
}

TEST_F(SimulatedAds, RunsOnUnscaledFrameTimeThroughTheRegistry) {
    runtime().time().timeScale = 0; // a paused game still plays its ads
    AdsSdk& sdk = Services::Ads();
    sdk.SetRewardedVideoCallbacks(&recorder);
    sdk.Initialize("sample-ads-key", static_cast<int>(AdType::RewardedVideo), true);
    // 74 frames of 0.02 s make 1.48 s, just under the 1.5 s load time, and two more make 1.52 s.
    // The margin on both sides keeps rounding in the summed frame times from deciding the result.
    Step(74, 0.02f);
    EXPECT_EQ(recorder.Take(), Lines{});
    Step(2, 0.02f);
    EXPECT_EQ(recorder.Take(), Lines{"RewardedVideoLoaded"});
}

using FakeAdsFixture = RuntimeFixture;

TEST_F(FakeAdsFixture, RecordsCallsAndAnswersFromTheTest) {
    auto fake = std::make_unique<FakeAdsSdk>();
    // Taken before the move, because the test still needs the fake's own methods once the registry
    // owns it.
    FakeAdsSdk& ads = *fake;
    runtime().System<ServiceRegistry>().SetAds(std::move(fake));
    Services::Ads().DisableNetwork("admob");
    Services::Ads().Initialize("key", 128, true);
    // The fake loads nothing by itself: Show fails until the test calls SetLoaded. The refused
    // call is recorded as well, with "default" as the placement when none is given.
    EXPECT_FALSE(Services::Ads().Show(AdType::RewardedVideo));
    ads.SetLoaded(AdType::RewardedVideo, true);
    EXPECT_TRUE(Services::Ads().IsLoaded(AdType::RewardedVideo));
    EXPECT_TRUE(Services::Ads().Show(AdType::RewardedVideo, "gift"));
    EXPECT_EQ(ads.calls(), (Lines{"DisableNetwork(admob)", "Initialize(key, 128, true)", "Show(128, default)",
                                  "Show(128, gift)"}));
    EXPECT_FALSE(ads.IsNetworkEnabled("admob"));
}

} // namespace
