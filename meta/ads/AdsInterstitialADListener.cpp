/*
 * Registers the interstitial asset with the ads service and turns its notifications into info log
 * lines. Nothing here touches the stored show callback, so these notifications only report.
 */
#include "meta/ads/AdsInterstitialADListener.h"

#include "engine/log/Log.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/text/Format.h"

namespace QuestEngine {

void AdsInterstitialADListener::Initialize() {
    Engine::Services::Ads().SetInterstitialCallbacks(this);
}

// The one notification here with data: the flag fills placeholder {0} of the line.
void AdsInterstitialADListener::OnInterstitialLoaded(bool isPrecache) {
    Engine::Log::Info(Engine::Format("onInterstitialLoaded (isPrecache : {0})", isPrecache), this);
}

void AdsInterstitialADListener::OnInterstitialFailedToLoad() {
    Engine::Log::Info("onInterstitialFailedToLoad", this);
}

void AdsInterstitialADListener::OnInterstitialShown() {
    Engine::Log::Info("onInterstitialShown", this);
}

// Closing grants nothing, since a Show callback has already run at the request.
void AdsInterstitialADListener::OnInterstitialClosed() {
    Engine::Log::Info("onInterstitialClosed", this);
}

void AdsInterstitialADListener::OnInterstitialClicked() {
    Engine::Log::Info("onInterstitialClicked", this);
}

void AdsInterstitialADListener::OnInterstitialExpired() {
    Engine::Log::Info("onInterstitialExpired", this);
}

} // namespace QuestEngine
