#pragma once

#include "engine/core/Asset.h"

namespace GameCore {

/// A selector data asset: its enable step rebuilds the run-time dictionary from the authored list.
class ASelectorAsset : public Engine::Asset {
public:
    /// Rebuilds the dictionary; run when the asset is enabled and by `Selectors::Init`.
    void OnEnable() override = 0;
};

} // namespace GameCore
