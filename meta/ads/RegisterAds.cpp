/*
 * Registers the ad types under fixed names. The names are string literals, so renaming a class
 * leaves its registered name as it was.
 */
#include "meta/ads/RegisterAds.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/ads/AdsADListener.h"
#include "meta/ads/AdsADListenerIsLoadedCondition.h"
#include "meta/ads/AdsBannerADListener.h"
#include "meta/ads/AdsInterstitialADListener.h"
#include "meta/ads/AdsRewardedVideoADListener.h"
#include "meta/ads/AdsTest.h"

namespace QuestEngine {

void RegisterAds(Engine::TypeRegistry& registry) {
    // Must stay ahead of the three listeners below, whose Describe functions name it as their
    // base. The condition and the test component have their bases outside this module.
    registry.Register<AdsADListener>("QuestEngine.AdsADListener");
    registry.Register<AdsBannerADListener>("QuestEngine.AdsBannerADListener");
    registry.Register<AdsInterstitialADListener>("QuestEngine.AdsInterstitialADListener");
    registry.Register<AdsRewardedVideoADListener>("QuestEngine.AdsRewardedVideoADListener");
    registry.Register<AdsADListenerIsLoadedCondition>("QuestEngine.AdsADListenerIsLoadedCondition");
    registry.Register<AdsTest>("QuestEngine.AdsTest");
}

} // namespace QuestEngine
