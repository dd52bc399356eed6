#pragma once

#include "engine/object/Ref.h"
#include "engine/services/AdListeners.h"

#include <string>

namespace Engine {

/// Ad type codes of the ads SDK; Initialize takes several combined with `|` as an int.
enum class AdType : int {
    Interstitial = 3,
    Banner = 4,
    RewardedVideo = 128,
};

/// Whether the combined `adTypes` include `type` (every bit of its code set).
[[nodiscard]] constexpr bool IncludesAdType(int adTypes, AdType type) {
    return (adTypes & static_cast<int>(type)) == static_cast<int>(type);
}

/// The ads SDK: initialise once with the application key, then ask whether an ad of a type is loaded and
/// show it; what happens is told to one receiver per kind. Receivers are engine objects (assets or
/// components) that implement the listener interface; they are held by weak handle and skipped once
/// destroyed. Notifications arrive on the main thread, never inside the call that caused them.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Starts the SDK for the `adTypes` (AdType codes combined with `|`); `consent` to personalised ads.
    virtual void Initialize(const std::string& appKey, int adTypes, bool consent) = 0;
    /// Stops the SDK from using the ad network `network` ("admob"); call before Initialize.
    virtual void DisableNetwork(const std::string& network) = 0;
    /// Whether an ad of `type` is ready to show.
    [[nodiscard]] virtual bool IsLoaded(AdType type) const = 0;
    /// Shows an ad of `type` for `placement`; false (and a show-failed notification) when none is ready.
    virtual bool Show(AdType type, const std::string& placement = "default") = 0;
    /// Hides a shown banner; other types close by themselves.
    virtual void Hide(AdType type) = 0;
    /// Advances the SDK; called once per frame.
    virtual void FrameUpdate() {}

    /// The receivers of each kind's notifications (the last one set wins; null clears). A receiver that
    /// is not an engine object cannot be held safely: it is refused with an error in the log.
    void SetBannerCallbacks(IBannerAdListener* listener);
    void SetInterstitialCallbacks(IInterstitialAdListener* listener);
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener);

    /// The receivers, or null when unset or destroyed. Valid for the length of the current call.
    [[nodiscard]] IBannerAdListener* bannerListener() const { return banner_.get(); }
    [[nodiscard]] IInterstitialAdListener* interstitialListener() const { return interstitial_.get(); }
    [[nodiscard]] IRewardedVideoAdListener* rewardedVideoListener() const { return rewarded_.get(); }

private:
    Ref<IBannerAdListener> banner_;
    Ref<IInterstitialAdListener> interstitial_;
    Ref<IRewardedVideoAdListener> rewarded_;
};

/// Ads keys in logs: the first three characters, the rest masked.
[[nodiscard]] std::string MaskKey(const std::string& key);

} // namespace Engine
