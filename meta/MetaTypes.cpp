/*
 * Passes the one shared type registry to the feature registrars in turn: ads, then skins, then
 * daily.
 */
#include "meta/MetaTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/ads/RegisterAds.h"
#include "meta/daily/RegisterDaily.h"
#include "meta/skins/RegisterSkins.h"

namespace QuestEngine {

void RegisterMetaTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterAds(registry);
    RegisterSkins(registry);
    RegisterDaily(registry);
}

} // namespace QuestEngine
