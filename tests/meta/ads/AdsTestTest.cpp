/*
 * Checks how the AdsTest component prepares the ad SDK: it gathers a list of networks and a key
 * from the project settings or from scene data, disables the networks other than "facebook", then
 * initialises the SDK. The fake SDK records the calls in order, and the tests compare that record.
 * The fake has to be in place before the component is created, since the calls are made at that
 * point.
 */
#include "meta/ads/AdsTest.h"

#include "RuntimeFixture.h"
#include "engine/runtime/Content.h"
#include "engine/services/FakeAdsSdk.h"
#include "engine/services/ServiceRegistry.h"
#include "meta/ads/AdsRewardedVideoADListener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace QuestEngine;

namespace {

class AdsTestTest : public Engine::Testing::RuntimeFixture {
protected:
    // The argument is raw JSON members, pasted between the braces of "settings". The fake is
    // installed after StartRuntime because the service registry belongs to the runtime.
    void StartWith(const std::string& settings) {
        dir.Write("project.json", R"({"scenes": ["Main"], "settings": {)" + settings + "}}");
        StartRuntime(dir.path().string());
        auto fake = std::make_unique<Engine::FakeAdsSdk>();
        sdk = fake.get();
        runtime().System<Engine::ServiceRegistry>().SetAds(std::move(fake));
    }

    Engine::Testing::TempDir dir;
    // Not owned: it is null until StartWith runs, and the registry holds the object after that.
    Engine::FakeAdsSdk* sdk = nullptr;
};

TEST_F(AdsTestTest, OnlyTheKeptNetworkStaysEnabledThenTheSdkStarts) {
    StartWith(R"("adsApplicationKey": "test-key", "adsExtraNetwork1": "net_a", "adsExtraNetwork2": "net_b",
                 "adsExtraNetwork3": "net_c")");
    auto* initialiser = Engine::Entity::Create("Ads")->AddComponent<AdsTest>();

    // 27 built-in names plus the three extra networks from the settings, which go at the end of
    // the list.
    ASSERT_EQ(initialiser->networks.size(), 30u);
    EXPECT_EQ(initialiser->networks.back(), "net_c");
    for (const std::string& network : initialiser->networks)
        EXPECT_EQ(sdk->IsNetworkEnabled(network), network == "facebook") << network;

    const std::vector<std::string>& calls = sdk->calls();
    ASSERT_EQ(calls.size(), 30u); // 29 networks disabled, then one initialisation
    EXPECT_EQ(calls.front(), "DisableNetwork(adcolony)");
    EXPECT_EQ(calls[28], "DisableNetwork(net_c)");
    EXPECT_EQ(calls.back(), "Initialize(test-key, 128, true)");

    initialiser->ShowFacebookRewardedVideo();
    EXPECT_EQ(sdk->calls().back(), "Show(128, default)");
}

TEST_F(AdsTestTest, MissingSettingsAreLeftOutAndAMissingKeyIsReported) {
    StartWith("");
    auto* initialiser = Engine::Entity::Create("Ads")->AddComponent<AdsTest>();
    // Extra networks that are not set must not leave blank entries behind, so only the built-in
    // names remain.
    EXPECT_EQ(initialiser->networks.size(), 27u);
    EXPECT_TRUE(std::none_of(initialiser->networks.begin(), initialiser->networks.end(),
                             [](const std::string& n) { return n.empty(); }));
    EXPECT_TRUE(log().Contains("no ads application key"));
    // A missing key is logged but does not stop the initialisation.
    EXPECT_EQ(sdk->calls().back(), "Initialize(, 128, true)");
}

TEST_F(AdsTestTest, TheSampleProjectNamesAllThirtyNetworks) {
    StartRuntime((Engine::Testing::SourceDir() / "content").string());
    // Built directly, not added to an entity: the list and the key are already filled in after
    // construction, so the runtime with its settings has to be started first.
    AdsTest initialiser;
    EXPECT_EQ(initialiser.networks.size(), 30u);
    EXPECT_FALSE(initialiser._key.empty());
}

TEST_F(AdsTestTest, AuthoredListAndKeyReplaceTheDefaults) {
    // The authored list of three replaces the default names instead of adding to them, and
    // "scene-key" wins over the project's key. Two networks are therefore disabled, not 29.
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Ads", "components": [
        {"type": "QuestEngine.AdsTest", "networks": ["admob", "facebook", "vungle"], "_key": "scene-key"}]}]})");
    dir.Write("Resources/Data/Ads/Rewarded.asset.json",
              R"({"type": "QuestEngine.AdsRewardedVideoADListener"})");
    StartWith(R"("adsApplicationKey": "project-key")");
    ASSERT_TRUE(runtime().LoadScene("Main"));
    EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"DisableNetwork(admob)", "DisableNetwork(vungle)",
                                                      "Initialize(scene-key, 128, true)"}));
    // The resource is found by its path below Resources, without the ".asset.json" ending.
    EXPECT_NE(Engine::Resources::Load<AdsRewardedVideoADListener>("Data/Ads/Rewarded"), nullptr);
}

} // namespace
