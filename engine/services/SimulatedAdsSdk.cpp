/*
 * Plays the life of an ad from one sorted timeline of deferred actions. Initialize, Show and
 * EndShow change the slots and queue the matching notifications, and FrameUpdate runs whatever is
 * due, so listeners are called from there and never from inside the call that caused the event.
 * Each action looks up its listener when it runs, so one installed or removed in the meantime is
 * respected.
 */
#include "engine/services/SimulatedAdsSdk.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runtime/ProjectSettings.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// Types initialised together share a load delay, so with an unchanged clock their notifications
// arrive in this order.
constexpr AdType kTypes[] = {AdType::Interstitial, AdType::Banner, AdType::RewardedVideo};

// Leaves target untouched when the setting is empty or rejected, which is how the defaults in
// Options survive.
void ReadNumber(const ProjectSettings& project, const char* key, double& target) {
    const std::string text = project.Setting(key);
    if (text.empty()) return;
    double value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "5s" is rejected. Writing !(value >= 0) instead of value
    // < 0 also rejects NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0)) {
        Log::Warning(std::string("The setting \"") + key + "\" is not a number >= 0: \"" + text +
                     "\"; the default is kept.");
        return;
    }
    target = value;
}

bool IsFullScreen(AdType type) {
    return type != AdType::Banner;
}

} // namespace

SimulatedAdsSdk::SimulatedAdsSdk(Options options, std::function<double()> now)
    : options_(std::move(options)), now_(std::move(now)) {}

SimulatedAdsSdk::Options SimulatedAdsSdk::OptionsFrom(const ProjectSettings& project) {
    Options options;
    ReadNumber(project, "adsLoadDelay", options.loadDelay);
    ReadNumber(project, "adsRewardedVideoLength", options.rewardedVideoLength);
    ReadNumber(project, "adsInterstitialLength", options.interstitialLength);
    ReadNumber(project, "adsRewardAmount", options.rewardAmount);
    if (std::string name = project.Setting("adsRewardName"); !name.empty())
        options.rewardName = std::move(name);
    return options;
}

double SimulatedAdsSdk::Now() const {
    return now_ ? now_() : Time::unscaledTimeAsDouble();
}

// Falls back to the rewarded slot for a value outside the enumeration; FindSlot gives null there,
// so Show asks it first.
SimulatedAdsSdk::Slot& SimulatedAdsSdk::SlotOf(AdType type) {
    switch (type) {
    case AdType::Banner:
        return banner_;
    case AdType::Interstitial:
        return interstitial_;
    case AdType::RewardedVideo:
        break;
    }
    return rewarded_;
}

const SimulatedAdsSdk::Slot* SimulatedAdsSdk::FindSlot(AdType type) const {
    switch (type) {
    case AdType::Banner:
        return &banner_;
    case AdType::Interstitial:
        return &interstitial_;
    case AdType::RewardedVideo:
        return &rewarded_;
    }
    return nullptr;
}

// The list stays sorted by due time, then by order of the calls. A new entry has the highest order
// so far, so it goes behind those due at the same moment: added to dues 1, 2, 2 and 3, a due of 2
// lands just before the 3.
void SimulatedAdsSdk::At(double due, std::function<void()> action) {
    Timed timed{due, nextOrder_++, std::move(action)};
    const auto position =
        std::upper_bound(timeline_.begin(), timeline_.end(), timed, [](const Timed& a, const Timed& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
    timeline_.insert(position, std::move(timed));
}

void SimulatedAdsSdk::Initialize(const std::string& appKey, int adTypes, bool consent) {
    if (appKey.empty()) {
        Log::Error(
            "The ads SDK needs an application key (the setting \"adsApplicationKey\"); no ad will load.");
        // The failures are queued too, and initializedTypes_ stays as it was, so a later call with
        // a key can still start these types.
        for (AdType type : kTypes) {
            if (!IncludesAdType(adTypes, type)) continue;
            At(Now(), [this, type] {
                if (type == AdType::Banner) {
                    if (auto* l = bannerListener()) l->OnBannerFailedToLoad();
                } else if (type == AdType::Interstitial) {
                    if (auto* l = interstitialListener()) l->OnInterstitialFailedToLoad();
                } else if (auto* l = rewardedVideoListener()) {
                    l->OnRewardedVideoFailedToLoad();
                }
            });
        }
        return;
    }
    Log::Info("Ads SDK (simulated) initialised with key " + MaskKey(appKey) + ", ad types " +
              std::to_string(adTypes) + (consent ? ", with consent" : ", without consent"));
    consent_ = consent;
    for (AdType type : kTypes) {
        // A repeated call updates the consent but starts only types not yet initialised, so no
        // type gets a second load running beside its first.
        if (!IncludesAdType(adTypes, type) || IncludesAdType(initializedTypes_, type)) continue;
        initializedTypes_ |= static_cast<int>(type);
        StartLoading(type);
    }
}

// The name is only remembered for IsNetworkEnabled; loading and showing do not depend on it.
void SimulatedAdsSdk::DisableNetwork(const std::string& network) {
    disabled_.insert(network);
}

bool SimulatedAdsSdk::IsLoaded(AdType type) const {
    const Slot* slot = FindSlot(type);
    return slot && slot->loaded;
}

void SimulatedAdsSdk::StartLoading(AdType type) {
    At(Now() + options_.loadDelay, [this, type] {
        // Set before the listener is told, so a listener can call Show from within the
        // notification.
        SlotOf(type).loaded = true;
        if (type == AdType::Banner) {
            if (auto* l = bannerListener()) l->OnBannerLoaded(options_.bannerHeight, false);
        } else if (type == AdType::Interstitial) {
            if (auto* l = interstitialListener()) l->OnInterstitialLoaded(false);
        } else if (auto* l = rewardedVideoListener()) {
            l->OnRewardedVideoLoaded(false);
        }
    });
}

bool SimulatedAdsSdk::Show(AdType type, const std::string& placement) {
    const bool known = FindSlot(type) != nullptr;
    const bool fullScreenPlaying = interstitial_.showing || rewarded_.showing;
    // Full-screen ads exclude each other, while a banner may be shown during one.
    if (!known || !SlotOf(type).loaded || (IsFullScreen(type) && fullScreenPlaying)) {
        At(Now(), [this, type] {
            if (type == AdType::Banner) {
                if (auto* l = bannerListener()) l->OnBannerShowFailed();
            } else if (type == AdType::Interstitial) {
                if (auto* l = interstitialListener()) l->OnInterstitialShowFailed();
            } else if (auto* l = rewardedVideoListener()) {
                l->OnRewardedVideoShowFailed();
            }
        });
        return false;
    }
    lastPlacement_ = placement;
    Slot& slot = SlotOf(type);
    if (type == AdType::Banner) {
        // A banner already on screen counts as success without a second notification, though the
        // placement above is updated.
        if (slot.showing) return true;
        slot.showing = true;
        At(Now(), [this] {
            if (auto* l = bannerListener()) l->OnBannerShown();
        });
        return true;
    }
    slot.showing = true;
    // A full-screen ad is used up by showing it; EndShow starts the next load. A banner stays
    // loaded and can be shown again after Hide.
    slot.loaded = false;
    const uint64_t generation = slot.generation;
    At(Now(), [this, type] {
        if (type == AdType::Interstitial) {
            if (auto* l = interstitialListener()) l->OnInterstitialShown();
        } else if (auto* l = rewardedVideoListener()) {
            l->OnRewardedVideoShown();
        }
    });
    const double length =
        type == AdType::RewardedVideo ? options_.rewardedVideoLength : options_.interstitialLength;
    // Ends only the show that queued it. With the default times, a video shown at 10 and skipped
    // at 12 raises the generation, is loaded again at 13.5 and may be shown at 14; the old timer
    // at 15 finds another generation and leaves the new show to run until 19.
    At(Now() + length, [this, type, generation] {
        if (SlotOf(type).generation == generation) EndShow(type, true);
    });
    return true;
}

// Frees the slot at once and queues the closing notifications, so a listener told of the close no
// longer finds this ad playing.
void SimulatedAdsSdk::EndShow(AdType type, bool finished) {
    Slot& slot = SlotOf(type);
    slot.showing = false;
    ++slot.generation;
    At(Now(), [this, type, finished] {
        if (type == AdType::Interstitial) {
            if (auto* l = interstitialListener()) l->OnInterstitialClosed();
            return;
        }
        // The reward comes before the close, and the listener is fetched again because the first
        // handler may have replaced it.
        if (finished)
            if (auto* l = rewardedVideoListener())
                l->OnRewardedVideoFinished(options_.rewardAmount, options_.rewardName);
        if (auto* l = rewardedVideoListener()) l->OnRewardedVideoClosed(finished);
    });
    // Queued after the close, so even with a load delay of 0 the close is reported before the next
    // ad is loaded.
    StartLoading(type);
}

void SimulatedAdsSdk::Hide(AdType type) {
    // Full-screen ads ignore Hide; they end by their timer or through CloseShowingAd.
    if (type == AdType::Banner) banner_.showing = false;
}

void SimulatedAdsSdk::CloseShowingAd() {
    // Show never lets both play together, so at most one needs closing.
    if (rewarded_.showing)
        EndShow(AdType::RewardedVideo, false);
    else if (interstitial_.showing)
        EndShow(AdType::Interstitial, false);
}

void SimulatedAdsSdk::FrameUpdate() {
    // Read once, so the limit stays fixed while actions run, even if the clock moves on.
    const double now = Now();
    // Actions may add timers, also due ones (a close posts its notifications for now): take from the
    // front until nothing due is left, so the sorted order is the delivery order.
    while (!timeline_.empty() && timeline_.front().due <= now) {
        // Moved out and erased before the call, because the action may insert into timeline_ and
        // shift or reallocate its entries.
        std::function<void()> action = std::move(timeline_.front().action);
        timeline_.erase(timeline_.begin());
        action();
    }
}

} // namespace Engine
