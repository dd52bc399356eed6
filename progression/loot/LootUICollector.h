#pragma once

#include "GameCore/pool/PoolVariable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/loot/Loot.h"

#include <string>

namespace QuestEngine {

/// Flies the icons of a picked-up loot from the screen centre to their HUD elements, one after the
/// other, shrinking them on the way; each icon goes back to the pool when it arrives.
class LootUICollector : public Engine::Component {
public:
    /// One pooled icon per item of the loot, in order, the n-th starting n x `delayStep` seconds after
    /// the call and flying for `durationTime` seconds. Items without a HUD target, and icons the pool
    /// cannot give or that have no image, are logged and skipped (the later ones keep their times).
    void OnLootPickuped(Loot* loot);

    [[nodiscard]] Engine::Vector2 startSizeDelta() const { return {_startSize, _startSize}; }
    [[nodiscard]] Engine::Vector2 endSizeDelta() const { return {_endSize, _endSize}; }

    std::string Key = "LootIcon";
    float _startSize = 128;
    float _endSize = 64;
    float delayStep = 0.5f;
    float durationTime = 1;
    Engine::Ref<GameCore::PoolVariable> pool;

    static void Describe(Engine::TypeBuilder<LootUICollector>& t);
};

} // namespace QuestEngine
