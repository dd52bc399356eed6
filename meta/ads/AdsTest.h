#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace QuestEngine {

/// Starts the ads SDK when created: every listed network but "facebook" is disabled, in list order,
/// then the SDK is initialised with `_key` for rewarded videos, with consent.
///
/// Defaults come from the project settings: `_key` from "adsApplicationKey"; `networks` lists the
/// mediated networks, the last three named by "adsExtraNetwork1" to "adsExtraNetwork3" (absent
/// settings are left out).
class AdsTest : public Engine::Component {
public:
    AdsTest();

    /// Asks the SDK to show a rewarded video.
    void ShowFacebookRewardedVideo();

    std::vector<std::string> networks; ///< ad-network identifiers
    std::string _key;                  ///< the ads SDK application key

    static void Describe(Engine::TypeBuilder<AdsTest>& t);

protected:
    void Awake() override;
};

} // namespace QuestEngine
