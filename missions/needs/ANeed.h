#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// One thing the player may lack now (a stat running low, coins enough for an upgrade); asked afresh
/// at every read.
class ANeed : public Engine::Asset {
public:
    /// Whether the player has this need now.
    [[nodiscard]] virtual bool isNeed() = 0;

    static void Describe(Engine::TypeBuilder<ANeed>& t) { t.Base<Engine::Asset>(); }
};

} // namespace QuestEngine
