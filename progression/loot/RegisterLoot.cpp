/*
 * Enters the loot-related types into the type registry, each under a fixed dotted name. It is one
 * flat run of calls on the registry passed in, with no state kept here and no result to check.
 */
#include "progression/loot/RegisterLoot.h"

#include "engine/reflect/TypeRegistry.h"
#include "progression/loot/AppleCheat.h"
#include "progression/loot/CoinsRewardOfferPopup.h"
#include "progression/loot/GameEventLoot.h"
#include "progression/loot/Gift.h"
#include "progression/loot/GiftSpawner.h"
#include "progression/loot/Loot.h"
#include "progression/loot/LootComponentSelector.h"
#include "progression/loot/LootIcon.h"
#include "progression/loot/LootMagnit.h"
#include "progression/loot/LootRuntimeSet.h"
#include "progression/loot/LootRuntimeSetValueSetter.h"
#include "progression/loot/LootUICollector.h"
#include "progression/loot/MaginitableObject.h"
#include "progression/loot/OnMoneyChangedEventControler.h"
#include "progression/loot/TeleportAppleTreeOfferPopup.h"
#include "progression/loot/TradeButton.h"
#include "progression/loot/TraderInfo.h"
#include "progression/loot/WorldAnimatedText.h"

namespace QuestEngine {

// To add a type, include its header above and add a line here; this function's own header only
// forward-declares the registry and brings in none of the types. The names are plain string
// literals, so renaming a class in C++ leaves its registered name unchanged, and the compiler does
// not compare the two.
void RegisterLoot(Engine::TypeRegistry& registry) {
    // A nested type is written with a dot where C++ has `::`, so `Loot::ItemInfo` and
    // `TraderInfo::ItemInfo` get different names although both end in `ItemInfo`.
    registry.Register<Loot::ItemInfo>("QuestEngine.Loot.ItemInfo");
    registry.Register<Loot>("QuestEngine.Loot");
    registry.Register<GameEventLoot>("QuestEngine.GameEventLoot");
    // This type, like `LootSceneEventTypeData` below, has no include named after it; it comes in
    // through one of the other headers.
    registry.Register<GameEventListenerLoot>("QuestEngine.GameEventListenerLoot");
    registry.Register<LootRuntimeSet>("QuestEngine.LootRuntimeSet");
    registry.Register<LootRuntimeSetValueSetter>("QuestEngine.LootRuntimeSetValueSetter");
    registry.Register<LootSceneEventTypeData>("QuestEngine.LootSceneEventTypeData");
    registry.Register<LootComponentSelector>("QuestEngine.LootComponentSelector");
    registry.Register<LootIcon>("QuestEngine.LootIcon");
    registry.Register<LootUICollector>("QuestEngine.LootUICollector");
    registry.Register<MaginitableObject>("QuestEngine.MaginitableObject");
    registry.Register<LootMagnit>("QuestEngine.LootMagnit");
    registry.Register<TraderInfo::ItemInfo>("QuestEngine.TraderInfo.ItemInfo");
    registry.Register<TraderInfo>("QuestEngine.TraderInfo");
    registry.Register<TradeButton>("QuestEngine.TradeButton");
    registry.Register<Gift>("QuestEngine.Gift");
    registry.Register<GiftSpawner>("QuestEngine.GiftSpawner");
    registry.Register<OnMoneyChangedEventControler>("QuestEngine.OnMoneyChangedEventControler");
    registry.Register<CoinsRewardOfferPopup>("QuestEngine.CoinsRewardOfferPopup");
    registry.Register<TeleportAppleTreeOfferPopup>("QuestEngine.TeleportAppleTreeOfferPopup");
    registry.Register<AppleCheat>("QuestEngine.AppleCheat");
    registry.Register<WorldAnimatedText>("QuestEngine.WorldAnimatedText");
}

} // namespace QuestEngine
