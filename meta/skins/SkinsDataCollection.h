#pragma once

#include "GameCore/selectors/SingletonData.h"
#include "GameCore/variables/IResetable.h"
#include "engine/media/Material.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/skins/SkinData.h"

#include <string>
#include <vector>

namespace QuestEngine {

/// Every skin of the shop, in shop order, and the player's shared material whose "_MainTex" texture
/// is the worn skin. One instance, at "Data/SkinsDataCollection". The worn skin's name is stored under
/// "SavedSkin".
class SkinsDataCollection : public GameCore::SingletonData<SkinsDataCollection>, public GameCore::IResetable {
public:
    static constexpr const char* kSkinsFolder = "Data/Skins/";
    static constexpr const char* kSavedSkinKey = "SavedSkin";

    SkinsDataCollection();

    /// The collection, loaded on first use (null and logged once when the content lacks it).
    [[nodiscard]] static SkinsDataCollection* Instance() { return instance(); }
    /// The skin asset "Data/Skins/<name>", or null when there is none.
    [[nodiscard]] static SkinData* LoadSkin(const std::string& skinName);

    [[nodiscard]] Engine::Material* PlayerMaterial() const { return _playerMaterial.get(); }
    [[nodiscard]] const std::vector<Engine::Ref<SkinData>>& Skins() const { return _skins; }
    /// The skin at `index`, or null when out of range or missing.
    [[nodiscard]] SkinData* SkinAt(int index) const;
    /// The position of the first skin with that name or texture; -1 when none has it.
    [[nodiscard]] int IndexOf(const std::string& skinName) const;
    [[nodiscard]] int IndexOf(const Engine::Texture* texture) const;
    /// Every skin is bought (true for an empty list).
    [[nodiscard]] bool IsAllBougthed() const;
    /// The player material's "_MainTex" texture (null without a material).
    [[nodiscard]] Engine::Texture* CurrentTexture() const;
    void SetCurrentTexture(Engine::Texture* texture);
    /// The stored worn skin's name; the first skin's name when absent.
    [[nodiscard]] std::string SavedSkin() const;
    /// Stores the worn skin's name and forces the store to disk.
    void SetSavedSkin(const std::string& skinName);

    /// Loads every skin's record, then dresses the animal in the saved skin and gives its position. A
    /// saved name of no skin falls back to the first skin (logged once per run); an empty list gives -1.
    void LoadSkins(int& index);
    /// Dresses the animal in the first skin; every skin bought only when free, in memory.
    void ResetDefault() override;
    /// Authoring: orders the skins by price, equal prices keeping their order.
    void SortSkins();

    Engine::Ref<Engine::Material> _playerMaterial;
    std::vector<Engine::Ref<SkinData>> _skins;
    int textureNameID = 0; ///< the id of "_MainTex", taken at construction

    static void Describe(Engine::TypeBuilder<SkinsDataCollection>& t);

private:
    bool reportedUnknownSavedSkin_ = false;
};

} // namespace QuestEngine
