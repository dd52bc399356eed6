/*
 * Stores the notification receivers as Refs, one per ad kind, and masks keys for logging.
 */
#include "engine/services/AdsSdk.h"

#include "engine/log/Log.h"

namespace Engine {
namespace {

template <class T>
Ref<T> Receiver(T* listener, const char* kind) {
    Ref<T> ref(listener);
    // A null listener clears the slot silently. A refused one is logged, and its empty Ref still
    // replaces the previous receiver.
    if (listener && ref.IsNull())
        Log::Error(std::string("The ") + kind +
                   " receiver is not an engine object (asset or component); it is ignored.");
    return ref;
}

} // namespace

void AdsSdk::SetBannerCallbacks(IBannerAdListener* listener) {
    banner_ = Receiver(listener, "banner");
}
void AdsSdk::SetInterstitialCallbacks(IInterstitialAdListener* listener) {
    interstitial_ = Receiver(listener, "interstitial");
}
void AdsSdk::SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) {
    rewarded_ = Receiver(listener, "rewarded-video");
}

std::string MaskKey(const std::string& key) {
    // Short keys are masked whole; "abcdefgh" becomes "abc*****", keeping its length.
    if (key.size() <= 6) return std::string(key.size(), '*');
    return key.substr(0, 3) + std::string(key.size() - 3, '*');
}

} // namespace Engine
