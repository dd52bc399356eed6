/*
 * Makes the banner asset the ads service's receiver of banner notifications.
 */
#include "meta/ads/AdsBannerADListener.h"

#include "engine/services/ServiceRegistry.h"

namespace QuestEngine {

void AdsBannerADListener::Initialize() {
    Engine::Services::Ads().SetBannerCallbacks(this);
}

} // namespace QuestEngine
