#pragma once

#include "GameCore/selectors/ASelectorAsset.h"
#include "engine/core/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace GameCore {

/// A list of selector assets rebuilt together on demand.
class Selectors final : public Engine::Asset {
public:
    /// Runs the enable step (rebuild) of every selector in list order; missing entries are skipped.
    void Init();

    std::vector<Engine::Ref<ASelectorAsset>> selectors;

    static void Describe(Engine::TypeBuilder<Selectors>& t);
};

} // namespace GameCore
