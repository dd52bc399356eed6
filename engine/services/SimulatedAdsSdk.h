#pragma once

#include "engine/services/AdsSdk.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

struct ProjectSettings;

/// The offline ads SDK: no network, ads load and play on timers of unscaled time.
///
/// After Initialize, every requested type starts loading and becomes loaded `loadDelay` seconds later
/// (a loaded notification). Show of a loaded ad: shown at once (delivered in the frame); a rewarded
/// video then plays for `rewardedVideoLength` seconds and reports finished then closed (finished); an
/// interstitial closes after `interstitialLength` seconds; a banner stays until Hide. A closed ad is
/// no longer loaded and the next one starts loading. Show of an ad that is not loaded, or while a
/// full-screen ad plays, reports show failed. Initialising without a key fails to load every type.
class SimulatedAdsSdk final : public AdsSdk {
public:
    struct Options {
        double loadDelay = 1.5;         ///< seconds from initialising (or closing) to loaded
        double rewardedVideoLength = 5; ///< seconds a rewarded video plays
        double interstitialLength = 3;  ///< seconds an interstitial shows
        double rewardAmount = 1;        ///< reported when a rewarded video finishes
        std::string rewardName = "reward";
        int bannerHeight = 50; ///< pixels
    };

    /// `now` reads the clock of the timers in seconds (the frame's unscaled time by default).
    explicit SimulatedAdsSdk(Options options, std::function<double()> now = {});
    /// Options from the settings "adsLoadDelay", "adsRewardedVideoLength", "adsInterstitialLength",
    /// "adsRewardAmount" and "adsRewardName"; a value that is not a number >= 0 is logged and skipped.
    [[nodiscard]] static Options OptionsFrom(const ProjectSettings& project);

    void Initialize(const std::string& appKey, int adTypes, bool consent) override;
    void DisableNetwork(const std::string& network) override;
    [[nodiscard]] bool IsLoaded(AdType type) const override;
    bool Show(AdType type, const std::string& placement = "default") override;
    void Hide(AdType type) override;
    void FrameUpdate() override;

    /// Closes the full-screen ad that is playing at once, as a player skipping it: a rewarded video
    /// closes unfinished (no reward). Does nothing when none plays.
    void CloseShowingAd();

    [[nodiscard]] bool initialized() const { return initializedTypes_ != 0; }
    [[nodiscard]] bool consent() const { return consent_; }
    [[nodiscard]] bool IsNetworkEnabled(const std::string& network) const {
        return !disabled_.contains(network);
    }
    /// The placement of the last ad shown.
    [[nodiscard]] const std::string& lastPlacement() const { return lastPlacement_; }

private:
    struct Slot {
        bool loaded = false;
        bool showing = false;
        uint64_t generation = 0; // bumped when a show ends early, so its pending timers do nothing
    };
    struct Timed {
        double due;
        uint64_t order;
        std::function<void()> action;
    };

    Slot& SlotOf(AdType type);
    const Slot* FindSlot(AdType type) const;
    void At(double due, std::function<void()> action);
    void StartLoading(AdType type);
    void EndShow(AdType type, bool finished);
    [[nodiscard]] double Now() const;

    Options options_;
    std::function<double()> now_;
    int initializedTypes_ = 0;
    bool consent_ = false;
    std::set<std::string> disabled_;
    std::string lastPlacement_;
    Slot banner_, interstitial_, rewarded_;
    std::vector<Timed> timeline_; // kept sorted by (due, order)
    uint64_t nextOrder_ = 0;
};

} // namespace Engine
