#pragma once

#include "GameCore/pool/PoolSetteings.h"
#include "engine/core/Asset.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace GameCore {

/// The keys of a pool, authored as a list. Keys must be unique: a repeated key is logged as an error
/// and its later entries are ignored.
class PoolSettingsData : public Engine::Asset {
public:
    using Map = std::unordered_map<std::string, Engine::Ref<SpawnedObject>>;

    /// Key to template, built from `Settings` on first use (and when the asset is enabled with a
    /// non-empty list). Edits of `Settings` at run time need `RebuildDictionary`.
    [[nodiscard]] const Map& dictSettings();
    /// Builds the map again from `Settings`.
    void RebuildDictionary();

    void OnEnable() override;

    std::vector<PoolSetteings> Settings;

    static void Describe(Engine::TypeBuilder<PoolSettingsData>& t);

private:
    Map _dictSettings;
    bool built_ = false;
};

} // namespace GameCore
