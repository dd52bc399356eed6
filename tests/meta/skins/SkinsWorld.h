#pragma once

#include "RuntimeFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace MetaTests {

/// A skin of the test content: its asset name (also its texture's) and price.
struct TestSkin {
    std::string name;
    int price = 0;
};

/// Writes the skin content a shop and a calendar need: a texture and a skin asset per skin under
/// "Resources/Data/Skins/", the skin collection over them with the player's material (wearing
/// "Textures/Other", no skin's texture), the favourites "Favorites" and the coins "Coins" (savable).
inline void WriteSkins(const Engine::Testing::TempDir& dir, const std::vector<TestSkin>& skins) {
    std::string list;
    for (const TestSkin& skin : skins) {
        dir.Write("Textures/" + skin.name + ".asset.json", R"({"type": "Engine.Texture"})");
        dir.Write("Resources/Data/Skins/" + skin.name + ".asset.json",
                  R"({"type": "QuestEngine.SkinData", "_texture": {"asset": "Textures/)" + skin.name +
                      R"("}, "_price": )" + std::to_string(skin.price) + "}");
        list += std::string(list.empty() ? "" : ", ") + R"({"asset": "Resources/Data/Skins/)" + skin.name +
                R"("})";
    }
    dir.Write("Textures/Other.asset.json", R"({"type": "Engine.Texture"})");
    dir.Write(
        "Materials/Player.asset.json",
        R"({"type": "Engine.Material", "textures": [{"name": "_MainTex", "texture": {"asset": "Textures/Other"}}]})");
    dir.Write("Materials/Prize.asset.json", R"({"type": "Engine.Material"})");
    dir.Write("Resources/Data/SkinsDataCollection.asset.json",
              R"({"type": "QuestEngine.SkinsDataCollection", "_playerMaterial": {"asset": "Materials/Player"},
                  "_skins": [)" +
                  list + "]}");
    dir.Write("Resources/Data/Favorites.asset.json", R"({"type": "QuestEngine.FavoriteSkinsCollection"})");
    dir.Write("Resources/Data/Coins.asset.json", R"({"type": "GameCore.IntVariable", "isSavable": true})");
}

/// The shop entity of a scene: a slot template, buy and wear buttons and the favourite switch.
inline std::string ShopEntity(bool active = true) {
    return R"({"id": "shop", "name": "Shop", "active": )" + std::string(active ? "true" : "false") +
           R"(, "components": [
        {"type": "QuestEngine.SkinsPopup", "id": "popup", "_slotTemplate": {"template": "Templates/SkinSlot"},
         "_slotsHolder": {"ref": "content"}, "_buyButton": {"ref": "buy"}, "_selectButton": {"ref": "select"},
         "_favoriteToggle": {"ref": "favorite"}, "_favorites": {"asset": "Resources/Data/Favorites"},
         "_money": {"asset": "Resources/Data/Coins"}}],
     "children": [
        {"id": "content", "name": "Content"},
        {"id": "buy", "name": "Buy"},
        {"id": "select", "name": "Select"},
        {"id": "favoriteEntity", "name": "Favorite", "components": [{"type": "Engine.Toggle", "id": "favorite", "isOn": false}]}]})";
}

/// The slot template of the shop.
inline void WriteSlotTemplate(const Engine::Testing::TempDir& dir) {
    dir.Write("Templates/SkinSlot.template.json", R"({"id": "slot", "name": "SkinSlot", "components": [
        {"type": "QuestEngine.SkinScrollSlot", "_name": {"ref": "name"}, "_price": {"ref": "price"},
         "_enabled": {"ref": "enabled"}, "_favorite": {"ref": "fav"}, "_highlight": {"ref": "highlight"}}],
     "children": [
        {"name": "Name", "components": [{"type": "Engine.Label", "id": "name"}]},
        {"name": "Price", "components": [{"type": "Engine.RichLabel", "id": "price"}]},
        {"name": "Worn", "components": [{"type": "Engine.Toggle", "id": "enabled", "isOn": false}]},
        {"name": "Fav", "components": [{"type": "Engine.Toggle", "id": "fav", "isOn": false}]},
        {"id": "highlight", "name": "Highlight", "active": false}]})");
}

} // namespace MetaTests
