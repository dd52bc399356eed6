#include "meta/MetaTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/ads/RegisterAds.h"

namespace QuestEngine {

void RegisterMetaTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterAds(registry);
}

} // namespace QuestEngine
