#pragma once

#include "GameCore/variables/IResetable.h"
#include "engine/core/Asset.h"
#include "engine/media/Texture.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace QuestEngine {

/// One skin of the player's animal: a texture, a price in coins and the bought and favourite flags,
/// stored under the asset's name as `{"Bougth":true,"Favorite":false}`.
///
/// The flags are read from the store once, lazily, before the first read or write of either of them
/// (or by an explicit `Load()`), so every reader sees the stored state whether or not the shop exists.
class SkinData : public Engine::Asset, public GameCore::IResetable {
public:
    /// The asset name: the skin's name and its store key.
    [[nodiscard]] const std::string& Name() const { return name(); }
    [[nodiscard]] Engine::Texture* Texture() const { return _texture.get(); }
    /// Price in coins; 0 means bought from the start.
    [[nodiscard]] int Price() const { return _price; }
    [[nodiscard]] bool Bougth();
    /// Changes the flag only; `Save()` stores it.
    void SetBougth(bool bougth);
    /// Meaningful only while not bought.
    [[nodiscard]] bool Favorite();
    /// Changes the flag only; `Save()` stores it.
    void SetFavorite(bool favorite);

    /// Stores `ToJson()` under the skin's name.
    void Save();
    /// Reads the record; an absent one is made from the price (free skins bought) and stored at once. A
    /// record that is not a JSON object is logged and read as absent, without overwriting it.
    void Load();
    /// The compact record, `{"Bougth":..,"Favorite":..}`.
    [[nodiscard]] std::string ToJson();
    /// Writes the record to the log.
    void LogAsJson();
    /// Not favourite, bought only when free; stored.
    void ResetDefault() override;
    /// Authoring: takes the texture and its name, with every '&' and '_' made a space.
    void Creating(Engine::Texture* texture);

    Engine::Ref<Engine::Texture> _texture;
    int _price = 0;
    bool _bougth = false;
    bool _favorite = false;

    static void Describe(Engine::TypeBuilder<SkinData>& t);

private:
    void EnsureLoaded();

    bool loaded_ = false;
};

} // namespace QuestEngine
