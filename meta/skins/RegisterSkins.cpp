/*
 * Makes the skin types known to the reflection registry, each under a fixed text name. SkinData
 * comes first, ahead of the event and listener that carry pointers to it and of the collections.
 */
#include "meta/skins/RegisterSkins.h"

#include "meta/skins/FavoriteSkinsCollection.h"
#include "meta/skins/GameEventSkinData.h"
#include "meta/skins/SkinCamerarotationView.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinScrollSlot.h"
#include "meta/skins/SkinsDataCollection.h"
#include "meta/skins/SkinsPopup.h"

namespace QuestEngine {

// The event and its listener are registered as separate types, each with its own Describe. The
// names are literals, so renaming a class leaves them unchanged.
void RegisterSkins(Engine::TypeRegistry& registry) {
    registry.Register<SkinData>("QuestEngine.SkinData");
    registry.Register<GameEventSkinData>("QuestEngine.GameEventSkinData");
    registry.Register<GameEventListenerSkinData>("QuestEngine.GameEventListenerSkinData");
    registry.Register<SkinsDataCollection>("QuestEngine.SkinsDataCollection");
    registry.Register<FavoriteSkinsCollection>("QuestEngine.FavoriteSkinsCollection");
    registry.Register<SkinScrollSlot>("QuestEngine.SkinScrollSlot");
    registry.Register<SkinsPopup>("QuestEngine.SkinsPopup");
    registry.Register<SkinCamerarotationView>("QuestEngine.SkinCamerarotationView");
}

} // namespace QuestEngine
