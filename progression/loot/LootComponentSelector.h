#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/selectors/AEnumDataSelectorComponent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/loot/Loot.h"

namespace QuestEngine {

/// One authored entry of a `LootComponentSelector`.
struct LootSceneEventTypeData : GameCore::TypeData<Engine::Ref<Loot>, GameCore::SceneEventVoid> {
    static void Describe(Engine::TypeBuilder<LootSceneEventTypeData>& t) {
        t.Field("type", &LootSceneEventTypeData::type);
        t.Field("data", &LootSceneEventTypeData::data);
    }
};

/// A component selecting a scene event by loot kind (say, a sound or an effect per pick-up). Its values
/// point at the authored events, valid while `datas` is unchanged.
class LootComponentSelector final
    : public GameCore::AEnumDataSelectorComponent<Engine::Ref<Loot>, GameCore::SceneEventVoid*> {
public:
    std::vector<GameCore::TypeData<Engine::Ref<Loot>, GameCore::SceneEventVoid*>> Datas() const override;
    /// Invokes the scene event of the loot; a loot without an entry does nothing.
    void Invoke(Loot* loot);

    std::vector<LootSceneEventTypeData> datas;

    static void Describe(Engine::TypeBuilder<LootComponentSelector>& t);
};

} // namespace QuestEngine
