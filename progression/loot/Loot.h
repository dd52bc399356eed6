#pragma once

#include "GameCore/variables/RectTransformVariable.h"
#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/loot/SceneEventLoot.h"

#include <vector>

namespace QuestEngine {

/// A kind of pick-up (an apple, a coin bag): what its pick-up reports and which icons fly to the HUD.
/// Collect tasks count pick-ups by this asset's identity.
///
/// Kept header-only: the mission tasks and the reward display use it without linking this module.
class Loot : public Engine::Asset {
public:
    /// One icon shown when the loot is picked up, and the HUD element it flies to.
    struct ItemInfo {
        [[nodiscard]] GameCore::RectTransformVariable* MoveUITarget() const { return _moveUITarget.get(); }
        [[nodiscard]] Engine::Sprite* IconSprite() const { return _iconSprite.get(); }

        Engine::Ref<GameCore::RectTransformVariable> _moveUITarget;
        Engine::Ref<Engine::Sprite> _iconSprite;

        static void Describe(Engine::TypeBuilder<ItemInfo>& t) {
            ENGINE_FIELD(t, _moveUITarget);
            ENGINE_FIELD(t, _iconSprite);
        }
    };

    [[nodiscard]] const std::vector<ItemInfo>& ItemsInfo() const { return _itemsInfo; }

    /// Reports a pick-up of this loot: raises `_onPickuped` with this asset. The picker is not used.
    void OnLootPicuped(Engine::Entity* picker) {
        (void)picker;
        _onPickuped.Invoke(this);
    }

    std::vector<ItemInfo> _itemsInfo;
    SceneEventLoot _onPickuped;

    static void Describe(Engine::TypeBuilder<Loot>& t) {
        t.Base<Engine::Asset>();
        ENGINE_FIELD(t, _itemsInfo);
        ENGINE_FIELD(t, _onPickuped);
        t.Operation<Engine::Entity*>("OnLootPicuped", &Loot::OnLootPicuped);
    }
};

} // namespace QuestEngine
