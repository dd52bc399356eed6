/*
 * Configures and starts the ads SDK from a component. The constructor fills the network list and
 * the key with defaults, and Awake then reads those fields rather than the settings, so values
 * assigned in between are the ones used. Showing a video later goes straight to the ads service.
 */
#include "meta/ads/AdsTest.h"

#include "engine/log/Log.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/ServiceRegistry.h"

namespace QuestEngine {

namespace {

// The network kept enabled: the rewarded videos of this game come from it.
constexpr const char* kKeptNetwork = "facebook";

// Built-in part of the default list: 27 identifiers, of which Awake disables 26 and skips the kept
// one. The comparison is exact, so a different spelling of the kept name would be disabled.
const char* const kMediatedNetworks[] = {
    "adcolony", "admob",    "amazon_ads",   "applovin",   "appnexus",  "chartboost", "facebook",
    "flurry",   "inmobi",   "inner-active", "ironsource", "my_target", "mintegral",  "mopub",
    "mraid",    "mraid_va", "nast",         "ogury",      "openx",     "pubnative",  "smaato",
    "startapp", "tapjoy",   "vast",         "vpaid",      "vungle",    "yandex",
};

// Setting names, not network identifiers. Each one that has a value adds a network after the
// built-in ones, so two filled settings give a list of 29.
const char* const kExtraNetworkSettings[] = {"adsExtraNetwork1", "adsExtraNetwork2", "adsExtraNetwork3"};

} // namespace

AdsTest::AdsTest() : networks(std::begin(kMediatedNetworks), std::end(kMediatedNetworks)) {
    // Defaults are read when a runtime is current (always so for loaded and instantiated components).
    if (const Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const Engine::ProjectSettings& project = runtime->project();
        _key = project.Setting("adsApplicationKey");
        for (const char* setting : kExtraNetworkSettings) {
            std::string network = project.Setting(setting);
            if (!network.empty()) networks.push_back(std::move(network));
        }
    }
}

void AdsTest::Awake() {
    Engine::AdsSdk& ads = Engine::Services::Ads();
    for (const std::string& network : networks)
        if (network != kKeptNetwork) ads.DisableNetwork(network);
    // A missing key is reported but does not stop the start: Initialize still runs with the empty
    // key.
    if (_key.empty())
        Engine::Log::Error(ToString() + ": no ads application key; the SDK will load no ads. Set "
                                        "\"adsApplicationKey\" in the project settings.",
                           this);
    // Stays after the loop so that the networks are disabled before the SDK starts.
    ads.Initialize(_key, static_cast<int>(Engine::AdType::RewardedVideo), true);
}

void AdsTest::ShowFacebookRewardedVideo() {
    Engine::Services::Ads().Show(Engine::AdType::RewardedVideo);
}

void AdsTest::Describe(Engine::TypeBuilder<AdsTest>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, networks);
    ENGINE_FIELD(t, _key);
    t.Operation("ShowFacebookRewardedVideo", &AdsTest::ShowFacebookRewardedVideo);
}

} // namespace QuestEngine
