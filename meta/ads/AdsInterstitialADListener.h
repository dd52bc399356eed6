/*
 * Declares an asset with two roles: through AdsADListener it requests interstitial ads, and
 * through the SDK's listener interface it receives their notifications. Initialize connects the
 * two by setting the asset as receiver; until then showing works, but this asset has not
 * registered for notifications.
 */
#pragma once

#include "engine/services/AdListeners.h"
#include "meta/ads/AdsADListener.h"

namespace QuestEngine {

/// The interstitial ad: each notification (but show-failed) writes its name to the log.
class AdsInterstitialADListener : public AdsADListener, public Engine::IInterstitialAdListener {
public:
    [[nodiscard]] Engine::AdType adType() const override { return Engine::AdType::Interstitial; }
    void Initialize() override;

    void OnInterstitialLoaded(bool isPrecache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShowFailed() override {}
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnInterstitialExpired() override;

    static void Describe(Engine::TypeBuilder<AdsInterstitialADListener>& t) { t.Base<AdsADListener>(); }
};

} // namespace QuestEngine
