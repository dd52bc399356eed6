/*
 * Maps a loot kind to its authored scene event and fires it. Datas supplies the type-to-event
 * pairs, and Invoke looks one up through GetData.
 */
#include "progression/loot/LootComponentSelector.h"

namespace QuestEngine {

// The list is new on each call, but the events are not copied: invoking through a pointer reaches
// the listeners authored in `datas`.
std::vector<GameCore::TypeData<Engine::Ref<Loot>, GameCore::SceneEventVoid*>>
LootComponentSelector::Datas() const {
    std::vector<GameCore::TypeData<Engine::Ref<Loot>, GameCore::SceneEventVoid*>> entries;
    // The dictionary hands out the authored events themselves, as the wiring expects.
    for (const LootSceneEventTypeData& entry : datas)
        entries.push_back({{}, entry.type, const_cast<GameCore::SceneEventVoid*>(&entry.data)});
    return entries;
}

void LootComponentSelector::Invoke(Loot* loot) {
    if (GameCore::SceneEventVoid* sceneEvent = GetData(Engine::Ref<Loot>(loot))) sceneEvent->Invoke();
}

void LootComponentSelector::Describe(Engine::TypeBuilder<LootComponentSelector>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, datas);
    t.Operation<Loot*>("Invoke", &LootComponentSelector::Invoke);
}

} // namespace QuestEngine
