#pragma once

#include "engine/services/AdListeners.h"
#include "meta/ads/AdsADListener.h"

namespace QuestEngine {

/// The banner ad. Its notifications change nothing: the callback of `Show(callback)` already ran at
/// the request.
class AdsBannerADListener : public AdsADListener, public Engine::IBannerAdListener {
public:
    [[nodiscard]] Engine::AdType adType() const override { return Engine::AdType::Banner; }
    void Initialize() override;

    void OnBannerLoaded(int /*height*/, bool /*isPrecache*/) override {}
    void OnBannerFailedToLoad() override {}
    void OnBannerShown() override {}
    void OnBannerShowFailed() override {}
    void OnBannerClicked() override {}
    void OnBannerExpired() override {}

    static void Describe(Engine::TypeBuilder<AdsBannerADListener>& t) { t.Base<AdsADListener>(); }
};

} // namespace QuestEngine
