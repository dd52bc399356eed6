#pragma once

#include "GameCore/variables/IResetable.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/skins/SkinData.h"

#include <string>
#include <vector>

namespace QuestEngine {

/// The skins marked as favourites, in the order they were marked, stored as a compact JSON array of
/// names under the asset's name; and the favourite reserved as the next week prize
/// ("SavedLastFavoriteSkin").
///
/// The stored list is read once, lazily, before the first read or write of the list (or by an explicit
/// `Load()`), so an `Add` made before any authored `Load()` extends the stored list instead of
/// replacing it.
class FavoriteSkinsCollection : public Engine::Asset, public GameCore::IResetable {
public:
    static constexpr const char* kSavedLastFavoriteSkinKey = "SavedLastFavoriteSkin";

    /// The names, in the order they were marked.
    [[nodiscard]] const std::vector<std::string>& SkinNames();
    /// The last name of the list; empty when the list is empty.
    [[nodiscard]] std::string Last();
    /// The stored reserved favourite, as stored (empty when absent).
    [[nodiscard]] std::string SavedLastFavoriteSkin() const;
    void SetSavedLastFavoriteSkin(const std::string& skinName);
    /// No favourite is reserved.
    [[nodiscard]] bool SkinIsDontSaved() const { return SavedLastFavoriteSkin().empty(); }

    /// Replaces the list with the stored one (absent or unparsable: empty, the latter logged).
    void Load();
    /// Stores the list (and logs it).
    void Save();
    /// Appends the skin's name unless listed; saves in any case.
    void Add(SkinData* skin);
    /// Removes the first occurrence of the skin's name; saves in any case.
    void Remove(SkinData* skin);
    /// Removes the first occurrence of the name (also of a skin that no longer exists); saves in any case.
    void RemoveName(const std::string& skinName);
    /// Reserves `Last()` (empty for an empty list), then saves the list.
    void SaveLast();
    /// Empties the list without saving.
    void ResetDefault() override;

    std::vector<std::string> _skinNames;

    static void Describe(Engine::TypeBuilder<FavoriteSkinsCollection>& t);

private:
    void EnsureLoaded();

    bool loaded_ = false;
};

} // namespace QuestEngine
