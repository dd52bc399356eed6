/*
 * Relays the ads service's rewarded video notifications to scene events, passing on the values
 * that come with them. Initialize sets this asset as the receiver, and Describe registers the
 * event fields by name. Granting a reward is not tied to these events.
 */
#include "meta/ads/AdsRewardedVideoADListener.h"

#include "engine/log/Log.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/text/Format.h"

namespace QuestEngine {

void AdsRewardedVideoADListener::Initialize() {
    Engine::Services::Ads().SetRewardedVideoCallbacks(this);
}

void AdsRewardedVideoADListener::OnRewardedVideoLoaded(bool isPrecache) {
    // Logged before the event is raised, so the line precedes whatever the handlers log; the other
    // logging notifications keep this order.
    Engine::Log::Info(Engine::Format("onRewardedVideoLoaded(precache : {0})", isPrecache), this);
    _onRewardedVideoLoaded.Invoke(isPrecache);
}

void AdsRewardedVideoADListener::OnRewardedVideoFailedToLoad() {
    Engine::Log::Info("onRewardedVideoFailedToLoad", this);
    _onRewardedVideoFailedToLoad.Invoke();
}

void AdsRewardedVideoADListener::OnRewardedVideoShown() {
    Engine::Log::Info("onRewardedVideoShown", this);
    _onRewardedVideoShown.Invoke();
}

// Amount and name go on unchanged to the event's two parameters. An amount of 2.5 named coins
// fills {0} with 2.5 and {1} with coins.
void AdsRewardedVideoADListener::OnRewardedVideoFinished(double amount, std::string name) {
    Engine::Log::Info(Engine::Format("onRewardedVideoFinished (amount : {0}, name : {1})", amount, name),
                      this);
    _onRewardedVideoFinished.Invoke(amount, name);
}

void AdsRewardedVideoADListener::OnRewardedVideoClosed(bool finished) {
    Engine::Log::Info(Engine::Format("onRewardedVideoClosed (finished: {0})", finished), this);
    _onRewardedVideoClosed.Invoke(finished);
}

void AdsRewardedVideoADListener::OnRewardedVideoExpired() {
    Engine::Log::Info("onRewardedVideoExpired", this);
    _onRewardedVideoExpired.Invoke();
}

// Raises its event without writing a log line, unlike the notifications above.
void AdsRewardedVideoADListener::OnRewardedVideoClicked() {
    _onRewardedVideoClicked.Invoke();
}

void AdsRewardedVideoADListener::Describe(Engine::TypeBuilder<AdsRewardedVideoADListener>& t) {
    t.Base<AdsADListener>();
    ENGINE_FIELD(t, _onRewardedVideoClicked);
    ENGINE_FIELD(t, _onRewardedVideoClosed);
    ENGINE_FIELD(t, _onRewardedVideoExpired);
    ENGINE_FIELD(t, _onRewardedVideoFailedToLoad);
    ENGINE_FIELD(t, _onRewardedVideoFinished);
    ENGINE_FIELD(t, _onRewardedVideoLoaded);
    ENGINE_FIELD(t, _onRewardedVideoShown);
}

} // namespace QuestEngine
