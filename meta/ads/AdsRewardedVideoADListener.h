#pragma once

#include "GameCore/events/SceneEventBool.h"
#include "GameCore/events/SceneEventVoid.h"
#include "engine/services/AdListeners.h"
#include "meta/ads/AdsADListener.h"
#include "meta/ads/SceneEventRewardedVideo.h"

namespace QuestEngine {

/// The rewarded video: each notification (but show-failed) writes its log line, then raises its scene
/// event. The reward itself is granted by the callback of `Show(callback)`, once, at the request.
class AdsRewardedVideoADListener : public AdsADListener, public Engine::IRewardedVideoAdListener {
public:
    [[nodiscard]] Engine::AdType adType() const override { return Engine::AdType::RewardedVideo; }
    void Initialize() override;

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override {}
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, std::string name) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

    GameCore::SceneEventVoid _onRewardedVideoClicked;
    GameCore::SceneEventBool _onRewardedVideoClosed; ///< with the finished flag
    GameCore::SceneEventVoid _onRewardedVideoExpired;
    GameCore::SceneEventVoid _onRewardedVideoFailedToLoad;
    SceneEventRewardedVideo _onRewardedVideoFinished; ///< with the amount and the reward name
    GameCore::SceneEventBool _onRewardedVideoLoaded;  ///< with the pre-cache flag
    GameCore::SceneEventVoid _onRewardedVideoShown;

    static void Describe(Engine::TypeBuilder<AdsRewardedVideoADListener>& t);
};

} // namespace QuestEngine
