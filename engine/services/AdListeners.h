#pragma once

#include <string>

namespace Engine {

/// Receives the ads SDK's banner notifications (on the main thread).
class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    /// A banner of `height` pixels is ready; `isPrecache` for a cheaper pre-cached one.
    virtual void OnBannerLoaded(int height, bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};

/// Receives the ads SDK's interstitial notifications (on the main thread).
class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnInterstitialLoaded(bool isPrecache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialExpired() = 0;
};

/// Receives the ads SDK's rewarded-video notifications (on the main thread).
class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    /// The video was watched to the end: the reward `amount` of currency `name`.
    virtual void OnRewardedVideoFinished(double amount, std::string name) = 0;
    /// The video went away; `finished` when it was watched to the end.
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

} // namespace Engine
