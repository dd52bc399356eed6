/*
 * Joins the ways of showing an ad into one path: the callback overload stores its function, the
 * plain one picks the "default" placement, and the placement one sends the request and runs what
 * was stored. Subclasses supply only the ad type and the receiver setup.
 */
#include "meta/ads/AdsADListener.h"

#include "engine/services/ServiceRegistry.h"

#include <utility>

namespace QuestEngine {

void AdsADListener::Show(std::function<void()> callback) {
    onShowedAction = std::move(callback);
    Show();
}

bool AdsADListener::IsLoaded() const {
    return Engine::Services::Ads().IsLoaded(adType());
}

void AdsADListener::Show() {
    Show(std::string("default"));
}

void AdsADListener::Show(const std::string& placement) {
    // The callback does not depend on the outcome: nothing is read back from this request.
    Engine::Services::Ads().Show(adType(), placement);
    // Taken out before it runs: the callback may itself call Show(callback) for the next ad.
    if (std::function<void()> callback = std::exchange(onShowedAction, nullptr)) callback();
}

void AdsADListener::Describe(Engine::TypeBuilder<AdsADListener>& t) {
    t.Base<Engine::Asset>();
    t.Operation("Initialize", &AdsADListener::Initialize);
    // Show is overloaded, so each cast picks the overload to register.
    t.Operation("Show", static_cast<void (AdsADListener::*)()>(&AdsADListener::Show));
    t.Operation<const std::string&>(
        "Show", static_cast<void (AdsADListener::*)(const std::string&)>(&AdsADListener::Show));
}

} // namespace QuestEngine
